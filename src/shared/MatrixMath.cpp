/*
 * Keeps a matrix in one flat vector of doubles, with element (r, c) at r * columns_ + c. The
 * in-place operations compare sizes before changing anything, while transposing and inverting
 * build a new matrix. Inversion works on long double copies and narrows to double only at the end.
 */
#include "shared/MatrixMath.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace shared {

// The storage size is computed from the clamped members, so rows_ and columns_ must stay declared
// ahead of m_. For example, (-2, 3) gives a 0 x 3 matrix with no elements.
MatrixMath::MatrixMath(int rows, int columns)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      m_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), 0.0) {}

void MatrixMath::setElement(int row, int column, double value) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    return;
  }
  m_[static_cast<size_t>(row) * columns_ + column] = value;
}

MatrixMath MatrixMath::clone() const {
  return *this;
}

bool MatrixMath::multiply(const MatrixMath& other) {
  if (columns_ != other.rows_) {
    return false;
  }
  // The product needs its own buffer because the loops still read m_, which also lets a square
  // matrix be multiplied by itself.
  std::vector<double> product(static_cast<size_t>(rows_) * other.columns_, 0.0);
  for (int r = 0; r < rows_; ++r) {
    for (int k = 0; k < columns_; ++k) {
      const double a = m_[static_cast<size_t>(r) * columns_ + k];
      // A zero here contributes nothing even where other holds an infinity or NaN.
      if (a == 0.0) {
        continue;
      }
      for (int c = 0; c < other.columns_; ++c) {
        product[static_cast<size_t>(r) * other.columns_ + c] +=
            a * other.m_[static_cast<size_t>(k) * other.columns_ + c];
      }
    }
  }
  m_ = std::move(product);
  columns_ = other.columns_;
  return true;
}

bool MatrixMath::add(const MatrixMath& other) {
  if (rows_ != other.rows_ || columns_ != other.columns_) {
    return false;
  }
  for (size_t i = 0; i < m_.size(); ++i) {
    m_[i] += other.m_[i];
  }
  return true;
}

bool MatrixMath::substract(const MatrixMath& other) {
  if (rows_ != other.rows_ || columns_ != other.columns_) {
    return false;
  }
  for (size_t i = 0; i < m_.size(); ++i) {
    m_[i] -= other.m_[i];
  }
  return true;
}

MatrixMath MatrixMath::transpose() const {
  MatrixMath out(columns_, rows_);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      // The result has rows_ columns, so that is its stride: in a 2 x 3 matrix, element (0, 2)
      // moves from index 2 to index 4.
      out.m_[static_cast<size_t>(c) * rows_ + r] = m_[static_cast<size_t>(r) * columns_ + c];
    }
  }
  return out;
}

std::optional<MatrixMath> MatrixMath::inverse() const {
  // A 0 x 0 matrix passes and yields an empty inverse.
  if (rows_ != columns_) {
    return std::nullopt;
  }
  const int n = rows_;
  const auto at = [n](std::vector<long double>& v, int r, int c) -> long double& {
    return v[static_cast<size_t>(r) * n + c];
  };
  std::vector<long double> a(m_.begin(), m_.end());
  std::vector<long double> inv(static_cast<size_t>(n) * n, 0.0L);
  // Each row's largest magnitude, so that a pivot is judged against its own row's scale.
  std::vector<long double> scale(n, 0.0L);
  for (int r = 0; r < n; ++r) {
    // inv starts as the identity and receives every row operation applied to a, so it holds the
    // inverse once a is reduced to the identity.
    at(inv, r, r) = 1.0L;
    for (int c = 0; c < n; ++c) {
      const long double v = at(a, r, c);
      if (!std::isfinite(v)) {
        return std::nullopt;
      }
      scale[r] = std::max(scale[r], std::fabs(v));
    }
    // A zero scale would also be a zero divisor in the pivot search.
    if (scale[r] == 0.0L) {
      return std::nullopt;
    }
  }
  const long double tiny = static_cast<long double>(n) * std::numeric_limits<double>::epsilon();
  for (int col = 0; col < n; ++col) {
    int pivotRow = -1;
    long double best = 0.0L;
    for (int r = col; r < n; ++r) {
      // With rows (1, 1000) and (1, 1) the ratios are 0.001 and 1, so the second row is chosen
      // although both candidates equal 1.
      const long double ratio = std::fabs(at(a, r, col)) / scale[r];
      if (ratio > best) {
        best = ratio;
        pivotRow = r;
      }
    }
    if (pivotRow < 0 || best <= tiny) {
      return std::nullopt;
    }
    if (pivotRow != col) {
      for (int c = 0; c < n; ++c) {
        std::swap(at(a, pivotRow, c), at(a, col, c));
        std::swap(at(inv, pivotRow, c), at(inv, col, c));
      }
      // Scales are looked up by row position, so they must move with their rows.
      std::swap(scale[pivotRow], scale[col]);
    }
    // Copied first, since the loop overwrites this element when c reaches col.
    const long double pivot = at(a, col, col);
    for (int c = 0; c < n; ++c) {
      at(a, col, c) /= pivot;
      at(inv, col, c) /= pivot;
    }
    for (int r = 0; r < n; ++r) {
      if (r == col) {
        continue;
      }
      const long double factor = at(a, r, col);
      if (factor == 0.0L) {
        continue;
      }
      for (int c = 0; c < n; ++c) {
        at(a, r, c) -= factor * at(a, col, c);
        at(inv, r, c) -= factor * at(inv, col, c);
      }
    }
  }
  MatrixMath out(n, n);
  for (size_t i = 0; i < inv.size(); ++i) {
    const double v = static_cast<double>(inv[i]);
    // A finite long double can still overflow when narrowed.
    if (!std::isfinite(v)) {
      return std::nullopt;
    }
    out.m_[i] = v;
  }
  return out;
}

void MatrixMath::traceMatrix(const QLoggingCategory& category) const {
  if (!category.isDebugEnabled()) {
    return;
  }
  for (int r = 0; r < rows_; ++r) {
    QStringList cells;
    cells.reserve(columns_);
    for (int c = 0; c < columns_; ++c) {
      cells << QString::number(m_[static_cast<size_t>(r) * columns_ + c], 'g', 12);
    }
    qCDebug(category).noquote() << cells.join(QStringLiteral(", "));
  }
}

}  // namespace shared
