#pragma once

#include <optional>
#include <vector>

class QLoggingCategory;

namespace shared {

// A dense matrix of reals, stored row by row.
class MatrixMath {
 public:
  // A rows x columns matrix of zeros; negative counts give an empty dimension.
  MatrixMath(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Writes one element; an index outside the matrix is ignored.
  void setElement(int row, int column, double value);

  MatrixMath clone() const;

  // Replaces this matrix by this x other. Returns false, leaving the matrix unchanged, when the
  // inner sizes differ.
  bool multiply(const MatrixMath& other);
  // Element-wise in place; false, unchanged, when the sizes differ.
  bool add(const MatrixMath& other);
  bool substract(const MatrixMath& other);

  MatrixMath transpose() const;
  // Gauss-Jordan elimination with scaled partial pivoting. Nothing for a matrix that is not
  // square, holds a value that is not finite, or is singular to working precision.
  std::optional<MatrixMath> inverse() const;

  // The elements row by row; a column matrix gives its entries in order.
  const std::vector<double>& m() const { return m_; }

  // One debug line per row on the given category.
  void traceMatrix(const QLoggingCategory& category) const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> m_;
};

}  // namespace shared
