#include "engine/base/matrix.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;

// Both store element (row, column) at row + 4 * column.
Matrix FromGlm(const glm::mat4& g, Vesk::SInt32 flags)
{
    Matrix m(Matrix::kUninitialised);
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            m.Set(row, column, g[column][row]);
        }
    }
    m.SetFlags(flags);
    return m;
}

void ExpectNear(const Matrix& actual, const glm::mat4& expected, float tolerance)
{
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            EXPECT_NEAR(actual.Get(row, column), expected[column][row], tolerance)
                << "(" << row << "," << column << ")";
        }
    }
}

void ExpectNear(const Vector& actual, const glm::vec4& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

glm::mat4 RandomGlm(std::mt19937& engine)
{
    std::uniform_real_distribution<float> d(-10.0f, 10.0f);
    glm::mat4 g;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            g[column][row] = d(engine);
        }
    }
    return g;
}

// A rotation with scale and translation, built by GLM with the library sine.
glm::mat4 RandomRigidWithScale(std::mt19937& engine)
{
    std::uniform_real_distribution<float> angle(-3.0f, 3.0f);
    std::uniform_real_distribution<float> scale(0.2f, 5.0f);
    std::uniform_real_distribution<float> offset(-100.0f, 100.0f);
    const float ax = angle(engine), ay = angle(engine), az = angle(engine);
    const float sx = scale(engine), sy = scale(engine), sz = scale(engine);
    const float tx = offset(engine), ty = offset(engine), tz = offset(engine);
    return glm::translate(glm::mat4(1.0f), glm::vec3(tx, ty, tz)) * glm::eulerAngleZYX(az, ay, ax) *
           glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, sz));
}

// The axis rotations from the table sine and cosine, so orders can be compared to GLM products exactly in intent.
glm::mat4 TableRotation(char axis, float angle)
{
    const float c = Vesk::Math::Cos(angle);
    glm::mat4 g(1.0f);
    // Rows (a, b) of the plane that turns: (c, -s), (s, c). About Y the plane is (z, x), i.e. rows (0, 2) turn
    // the other way.
    const float s = axis == 'Y' ? -Vesk::Math::Sin(angle) : Vesk::Math::Sin(angle);
    const int a = axis == 'X' ? 1 : 0;
    const int b = axis == 'Z' ? 1 : 2;
    g[a][a] = c;
    g[b][a] = -s;
    g[a][b] = s;
    g[b][b] = c;
    return g;
}

TEST(Matrix, ConstructorKinds)
{
    struct Case
    {
        Vesk::SInt32 kind;
        float diagonal;
    };
    for (const Case c : {Case{1, 0.0f}, Case{2, 1.0f}, Case{9, 0.0f}, Case{-1, 0.0f}})
    {
        const Matrix m(c.kind);
        EXPECT_EQ(m.GetFlags(), 0x100) << c.kind;
        ExpectNear(m, glm::mat4(c.diagonal), 0.0f);
    }
    const Matrix identity;
    EXPECT_EQ(identity.GetFlags(), 0x100);
    ExpectNear(identity, glm::mat4(1.0f), 0.0f);
}

TEST(Matrix, SetStoresOnlyInsideTheSixteenElements)
{
    Matrix m(Matrix::kZero);
    m.Set(3, 3, 5.0f);
    m.Set(0, 4, 9.0f); // index 16
    m.Set(1, 7, 9.0f); // index 29
    m.Set(5, 0, 2.0f); // index 5 is element (1, 1): only the index is checked
    EXPECT_EQ(m.GetValues()[15], 5.0f);
    EXPECT_EQ(m.Get(1, 1), 2.0f);
    float sum = 0.0f;
    for (int i = 0; i < 16; ++i)
    {
        sum += m.GetValues()[i];
    }
    EXPECT_EQ(sum, 7.0f);
    // The translation lies at indices 12 to 14.
    m.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(m.GetValues()[12], 1.0f);
    EXPECT_EQ(m.Get(2, 3), 3.0f);
}

TEST(Matrix, ProductsAndTransformsAgreeWithGlm)
{
    std::mt19937 engine(4242);
    std::uniform_real_distribution<float> d(-10.0f, 10.0f);
    for (int i = 0; i < 200; ++i)
    {
        SCOPED_TRACE(i);
        const glm::mat4 ga = RandomGlm(engine), gb = RandomGlm(engine);
        const Matrix a = FromGlm(ga, 0x100), b = FromGlm(gb, 0x104);
        const Matrix product = a * b;
        ExpectNear(product, ga * gb, 1e-3f);
        EXPECT_EQ(product.GetFlags(), 0x104);

        const glm::vec4 gv(d(engine), d(engine), d(engine), d(engine));
        ExpectNear(a * Vector(gv.x, gv.y, gv.z, gv.w), ga * gv, 1e-3f);
    }
}

TEST(Matrix, ProductShortcutsFollowTheWholeFlagsWord)
{
    std::mt19937 engine(99);
    const glm::mat4 ga = RandomGlm(engine), gb = RandomGlm(engine);

    // Flags 0 mean identity whatever the elements hold: the other operand comes back, flags included.
    const Matrix tagged = FromGlm(ga, 0);
    const Matrix other = FromGlm(gb, 0x106);
    const Matrix left = tagged * other;
    ExpectNear(left, gb, 0.0f);
    EXPECT_EQ(left.GetFlags(), 0x106);
    const Matrix right = other * tagged;
    ExpectNear(right, gb, 0.0f);
    EXPECT_EQ(right.GetFlags(), 0x106);

    // Two pure translations add; their other elements are not looked at.
    const Matrix t1 = FromGlm(ga, 1);
    const Matrix t2 = FromGlm(gb, 1);
    const Matrix sum = t1 * t2;
    glm::mat4 expected(1.0f);
    expected[3] = glm::vec4(glm::vec3(ga[3]) + glm::vec3(gb[3]), 1.0f);
    ExpectNear(sum, expected, 0.0f);
    EXPECT_EQ(sum.GetFlags(), 1);

    // Constructed matrices carry 0x100 and take the general path even when they hold the identity.
    Matrix a;
    Matrix b;
    b.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    const Matrix general = a * b;
    EXPECT_EQ(general.GetFlags(), 0x101);
    ExpectNear(general, glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)), 0.0f);
}

TEST(Matrix, VectorShortcutsFollowTheWholeFlagsWord)
{
    Matrix translation(Matrix::kIdentity);
    translation.SetTranslationComponent(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(translation.GetFlags(), 0x101);

    // The general path scales the translation by w and keeps w.
    ExpectNear(translation * Vector(1, 2, 3, 2), glm::vec4(21, 42, 63, 2), 0.0f);

    // The shortcut adds the translation once and makes w 1; a direction passes unchanged.
    translation.SetFlags(1);
    ExpectNear(translation * Vector(1, 2, 3, 2), glm::vec4(11, 22, 33, 1), 0.0f);
    ExpectNear(translation * Vector(1, 2, 3, 0), glm::vec4(1, 2, 3, 0), 0.0f);

    Matrix scaled(Matrix::kIdentity);
    scaled.SetScaleComponent(5.0f, 5.0f, 5.0f);
    scaled.SetFlags(0);
    ExpectNear(scaled * Vector(1, 2, 3, 4), glm::vec4(1, 2, 3, 4), 0.0f);
}

TEST(Matrix, SettersMaintainTheContentFlags)
{
    Matrix m;
    struct Step
    {
        const char* name;
        void (*apply)(Matrix&);
        Vesk::SInt32 flags;
    };
    const Step steps[] = {
        {"translate", [](Matrix& x) { x.SetTranslationComponent(0.0f, 0.0f, 2.0f); }, 0x101},
        {"scale 1,2,1", [](Matrix& x) { x.SetScaleComponent(1.0f, 2.0f, 1.0f); }, 0x105},
        {"scale 1,1,1", [](Matrix& x) { x.SetScaleComponent(1.0f, 1.0f, 1.0f); }, 0x101},
        {"scale NaN", [](Matrix& x) { x.SetScaleComponent(1.0f, NAN, 1.0f); }, 0x105},
        {"rotate X", [](Matrix& x) { x.SetRotationX(0.5f); }, 0x103},
        {"scale", [](Matrix& x) { x.SetScaleComponent(Vector(2.0f, 2.0f, 2.0f, 0.0f)); }, 0x107},
        {"rotate Y", [](Matrix& x) { x.SetRotationY(0.5f); }, 0x103},
        {"scale", [](Matrix& x) { x.SetScaleComponent(2.0f, 2.0f, 2.0f); }, 0x107},
        {"rotate XYZ", [](Matrix& x) { x.SetRotation(0.1f, 0.0f, 0.0f, 5); }, 0x103},
        {"identity rotation", [](Matrix& x) { x.SetIdentityRotation(); }, 0x101},
        {"inverse", [](Matrix& x) { x = x.GetFullInverse(); }, 0x108},
        {"translate", [](Matrix& x) { x.SetTranslationComponent(Vector(1.0f, 0.0f, 0.0f, 0.0f)); }, 0x109},
        {"translate zero", [](Matrix& x) { x.SetTranslationComponent(0.0f, 0.0f, 0.0f); }, 0x108},
        {"rotate X", [](Matrix& x) { x.SetRotationX(0.5f); }, 0x10A},
        {"zero", [](Matrix& x) { x.SetZero(); }, 0x100},
        {"rotate", [](Matrix& x) { x.SetRotation(0.0f, 0.2f, 0.0f, 0); }, 0x102},
        {"identity", [](Matrix& x) { x.SetIdentity(); }, 0x100},
    };
    for (const Step& step : steps)
    {
        step.apply(m);
        EXPECT_EQ(m.GetFlags(), step.flags) << step.name;
    }
    ExpectNear(m, glm::mat4(1.0f), 0.0f);
}

TEST(Matrix, ZeroRotationResetsOnlyTheUpperLeft3x3)
{
    Matrix m(Matrix::kZero);
    for (int i = 0; i < 16; ++i)
    {
        m.Set(i % 4, i / 4, static_cast<float>(i + 1));
    }
    m.SetFlags(0x107);
    m.SetRotationX(0.0f);
    EXPECT_EQ(m.GetFlags(), 0x101);
    const float expected[16] = {1, 0, 0, 4, 0, 1, 0, 8, 0, 0, 1, 12, 13, 14, 15, 16};
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(m.GetValues()[i], expected[i]) << i;
    }
    m.SetRotation(0.0f, 0.0f, 0.0f, 3);
    EXPECT_EQ(m.GetValues()[12], 13.0f);
}

TEST(Matrix, RotationOrdersComposeTheAxisRotations)
{
    const float x = 0.3f, y = 0.7f, z = 1.1f;
    const glm::mat4 rx = TableRotation('X', x), ry = TableRotation('Y', y), rz = TableRotation('Z', z);
    struct Case
    {
        Vesk::UInt32 order;
        glm::mat4 expected;
    };
    const Case cases[] = {
        {0, rz * ry * rx}, {1, rz * rx * ry}, {2, ry * rz * rx}, {3, ry * rx * rz},
        {4, rx * rz * ry}, {5, rx * ry * rz}, {7, rz * ry * rx}, {0xFFFFFFFF, rz * ry * rx},
    };
    for (const Case& c : cases)
    {
        Matrix m;
        m.SetTranslationComponent(4.0f, 5.0f, 6.0f);
        m.SetRotation(x, y, z, c.order);
        glm::mat4 expected = c.expected;
        expected[3] = glm::vec4(4, 5, 6, 1);
        ExpectNear(m, expected, 1e-6f);
        EXPECT_EQ(m.GetFlags(), 0x103) << c.order;
    }

    // Against GLM's own rotations (library sine), within the table's resolution.
    Matrix xyz;
    xyz.SetRotation(x, y, z, 5);
    ExpectNear(xyz, glm::eulerAngleX(x) * glm::eulerAngleY(y) * glm::eulerAngleZ(z), 2e-4f);
    Matrix zyx;
    zyx.SetRotation(x, y, z, 0);
    ExpectNear(zyx, glm::eulerAngleZYX(z, y, x), 2e-4f);
    Matrix single;
    single.SetRotationY(-2.0f);
    ExpectNear(single, glm::eulerAngleY(-2.0f), 2e-4f);
}

TEST(Matrix, EulerAnglesInvertTheZyxRotation)
{
    std::mt19937 engine(31337);
    std::uniform_real_distribution<float> wide(-3.0f, 3.0f);
    std::uniform_real_distribution<float> narrow(-1.4f, 1.4f);
    for (int i = 0; i < 200; ++i)
    {
        const float x = wide(engine), y = narrow(engine), z = wide(engine);
        Matrix m;
        m.SetRotation(x, y, z, Matrix::kOrderZYX);
        const Vector angles = m.GetEulerAngles();
        EXPECT_NEAR(angles.x, x, 1e-3f) << i;
        EXPECT_NEAR(angles.y, y, 1e-3f) << i;
        EXPECT_NEAR(angles.z, z, 1e-3f) << i;
        EXPECT_EQ(angles.w, 0.0f);
    }
}

TEST(Matrix, FullInverseAgreesWithGlm)
{
    std::mt19937 engine(5150);
    for (int i = 0; i < 200; ++i)
    {
        SCOPED_TRACE(i);
        glm::mat4 g = RandomGlm(engine);
        if (std::fabs(glm::determinant(g)) < 1.0f)
        {
            continue; // keep the comparison away from ill-conditioned cases
        }
        const Matrix inverse = FromGlm(g, 0x105).GetFullInverse();
        EXPECT_EQ(inverse.GetFlags(), 0x108);
        const glm::mat4 expected = glm::inverse(g);
        ExpectNear(inverse, expected, 2e-3f * std::max(1.0f, glm::length(expected[0]) + glm::length(expected[1])));
        ExpectNear(FromGlm(g, 0x100) * inverse, glm::mat4(1.0f), 1e-3f);
    }
}

TEST(Matrix, FullInverseOfASingularMatrixStopsAtTheZeroColumn)
{
    // Column 0 eliminates; column 1 has no pivot, so the right half keeps its state from that point.
    const Matrix diagonal = FromGlm(
        glm::mat4(glm::vec4(2, 0, 0, 0), glm::vec4(0, 0, 0, 0), glm::vec4(0, 0, 3, 0), glm::vec4(0, 0, 0, 4)), 0x100);
    const Matrix partial = diagonal.GetFullInverse();
    EXPECT_EQ(partial.GetFlags(), 0x108);
    ExpectNear(partial,
               glm::mat4(glm::vec4(0.5f, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)),
               0.0f);

    const Matrix zero(Matrix::kZero);
    const Matrix none = zero.GetFullInverse();
    EXPECT_EQ(none.GetFlags(), 0x108);
    ExpectNear(none, glm::mat4(1.0f), 0.0f);
}

TEST(Matrix, OrthogonalInverseAgreesWithGlm)
{
    std::mt19937 engine(777);
    for (int i = 0; i < 200; ++i)
    {
        SCOPED_TRACE(i);
        const glm::mat4 g = RandomRigidWithScale(engine);
        const Matrix inverse = FromGlm(g, 0x107).GetOrthogonalInverse();
        EXPECT_EQ(inverse.GetFlags(), 0x107);
        const glm::mat4 expected = glm::inverse(g);
        ExpectNear(inverse, expected, 2e-4f * std::max(1.0f, glm::length(glm::vec3(expected[3]))));
    }
}

// A view along +x from (1, 2, 3) with a longer up vector: side +z, up +y, backward -x, read off by hand.
TEST(Matrix, LookAtAlongAnAxisHasTheHandWrittenRows)
{
    Matrix m;
    m.SetTranslationComponent(5.0f, 6.0f, 7.0f);
    const Matrix& result = m.SetLookAt(Vector(1, 2, 3, 1), Vector(4, 2, 3, 1), Vector(0, 2, 0, 0));
    EXPECT_EQ(&result, &m);
    const float rows[4][4] = {{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}};
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            EXPECT_NEAR(m.Get(row, column), rows[row][column], 1e-6f) << "(" << row << "," << column << ")";
        }
    }
    EXPECT_EQ(m.GetFlags(), Matrix::kFlagInitialised);
}

// Random views: the rotation part of glm's right-handed look-at, and its inverse turns -z into the view direction.
TEST(Matrix, LookAtIsTheRotationOfGlmsRightHandedLookAt)
{
    std::mt19937 engine(4242);
    std::uniform_real_distribution<float> d(-10.0f, 10.0f);
    for (int i = 0; i < 100; ++i)
    {
        SCOPED_TRACE(i);
        const glm::vec3 eye(d(engine), d(engine), d(engine));
        const glm::vec3 target(d(engine), d(engine), d(engine));
        const glm::vec3 up(d(engine), d(engine), d(engine));
        Matrix m;
        m.SetLookAt(Vector(eye.x, eye.y, eye.z, 1), Vector(target.x, target.y, target.z, 1),
                    Vector(up.x, up.y, up.z, 0));
        glm::mat4 expected = glm::lookAtRH(eye, target, up);
        expected[3] = glm::vec4(0, 0, 0, 1);
        ExpectNear(m, expected, 1e-4f);
        const glm::vec3 view = glm::normalize(target - eye);
        ExpectNear(m.GetOrthogonalInverse() * Vector(0, 0, -1, 0), glm::vec4(view, 0), 1e-4f);
    }
}
} // namespace

namespace
{
TEST(Matrix, DoubleMatricesUseTheLibrarySine)
{
    using DoubleMatrix = Vesk::Math::Matrix<double>;
    const DoubleMatrix zero(DoubleMatrix::kZero);
    EXPECT_EQ(zero.GetFlags(), 0x100);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(zero.GetValues()[i], 0.0);
    }

    DoubleMatrix rotation;
    rotation.SetRotation(0.3, 0.7, 1.1, 0);
    const glm::dmat4 expected = glm::eulerAngleZYX(1.1, 0.7, 0.3);
    const DoubleMatrix inverse = rotation.GetFullInverse();
    const glm::dmat4 expectedInverse = glm::inverse(expected);
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            EXPECT_NEAR(rotation.Get(row, column), expected[column][row], 1e-15);
            EXPECT_NEAR(inverse.Get(row, column), expectedInverse[column][row], 1e-14);
        }
    }
}
} // namespace
