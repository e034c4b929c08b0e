/*
 * Exercises a matrix class whose multiply, add and subtract change the left operand in place, and
 * whose inverse comes back as an optional instead. The tests build their matrices from row lists
 * and mostly compare the flat, row-major element vector, so element (r, c) sits at r * columns +
 * c. A refused multiply must return false and leave its operand whole, since the first test goes
 * on computing with the same matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shared/MatrixMath.h"

namespace shared {
namespace {

// The column count comes from the first row, so all rows should have its length; an empty list
// gives a 0 by 0 matrix.
MatrixMath fromRows(const std::vector<std::vector<double>>& rows) {
  MatrixMath out(static_cast<int>(rows.size()),
                 rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      out.setElement(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    }
  }
  return out;
}

TEST(MatrixMath, ArithmeticInPlace) {
  MatrixMath a = fromRows({{1, 2, 3}, {4, 5, 6}});
  const MatrixMath b = fromRows({{1, 0}, {0, 1}, {2, -1}});
  MatrixMath copy = a.clone();
  ASSERT_TRUE(a.multiply(b));
  EXPECT_EQ(a.rows(), 2);
  EXPECT_EQ(a.columns(), 2);
  // A 2x3 by 3x2 product shrinks a to 2x2. Its first element is 1*1 + 2*0 + 3*2 = 7, its second
  // 1*0 + 2*1 + 3*(-1) = -1.
  EXPECT_EQ(a.m(), (std::vector<double>{7, -1, 16, -1}));
  EXPECT_EQ(copy.m(), (std::vector<double>{1, 2, 3, 4, 5, 6}));  // the clone is independent

  EXPECT_FALSE(copy.multiply(copy));  // 2x3 by 2x3
  EXPECT_EQ(copy.rows(), 2);
  EXPECT_EQ(copy.m(), (std::vector<double>{1, 2, 3, 4, 5, 6}));

  const MatrixMath t = copy.transpose();
  EXPECT_EQ(t.rows(), 3);
  EXPECT_EQ(t.m(), (std::vector<double>{1, 4, 2, 5, 3, 6}));
  EXPECT_EQ(copy.rows(), 2);

  ASSERT_TRUE(copy.add(fromRows({{1, 1, 1}, {1, 1, 1}})));
  ASSERT_TRUE(copy.substract(fromRows({{2, 2, 2}, {0, 0, 0}})));
  EXPECT_EQ(copy.m(), (std::vector<double>{0, 1, 2, 5, 6, 7}));
  // Both hold six elements, but t is 3x2 and copy is 2x3, so comparing element counts alone would
  // let this through.
  EXPECT_FALSE(copy.add(t));

  MatrixMath zeros(2, 3);
  zeros.setElement(5, 5, 1.0);  // outside: ignored
  EXPECT_EQ(zeros.m(), std::vector<double>(6, 0.0));
}

TEST(MatrixMath, InverseChecksItsPivots) {
  // Needs a row swap: the first pivot is 0.
  const MatrixMath a = fromRows({{0, 2, 1}, {1, 1, 0}, {3, 0, 1}});
  const auto inv = a.inverse();
  ASSERT_TRUE(inv.has_value());
  MatrixMath product = a.clone();
  ASSERT_TRUE(product.multiply(*inv));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(product.m()[static_cast<size_t>(r * 3 + c)], r == c ? 1.0 : 0.0, 1e-12);
    }
  }
  EXPECT_EQ(a.m()[0], 0.0);  // the matrix itself is unchanged

  struct Case {
    const char* name;
    MatrixMath matrix;
  };
  // The nearly singular case has a determinant of about 2.2e-16, not 0, so a pivot test against
  // exact zero would accept it.
  const Case unusable[] = {
      {"singular", fromRows({{1, 2}, {2, 4}})},
      {"nearly singular", fromRows({{1, 1}, {1, std::nextafter(1.0, 2.0)}})},
      {"zero row", fromRows({{0, 0}, {1, 1}})},
      {"not square", MatrixMath(2, 3)},
      {"not finite", fromRows({{1, 0}, {0, std::numeric_limits<double>::infinity()}})},
  };
  for (const Case& c : unusable) {
    EXPECT_FALSE(c.matrix.inverse().has_value()) << c.name;
  }
  // Scaled rows are judged by their own size, not the largest element of the matrix.
  const auto scaled = fromRows({{1e-12, 0}, {0, 1e12}}).inverse();
  ASSERT_TRUE(scaled.has_value());
  EXPECT_DOUBLE_EQ(scaled->m()[0], 1e12);
  EXPECT_DOUBLE_EQ(scaled->m()[3], 1e-12);
}

}  // namespace
}  // namespace shared
