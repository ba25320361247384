// Every sheet test runs under a locale whose decimal point is ',', so that any conversion that
// followed the C or C++ locale would show in the results.
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>

namespace {

constexpr const char* commaLocale = "de_DE.UTF-8";

class CommaLocale : public testing::Environment {
public:
    void SetUp() override {
        try {
            std::locale::global(std::locale(commaLocale));
            available = true;
        } catch (const std::runtime_error&) {
            available = false; // see the test below
        }
    }
    static inline bool available = false;
};

const auto* const environment = testing::AddGlobalTestEnvironment(new CommaLocale);

TEST(CommaLocale, IsInEffectForTheWholeSuite) {
    if (!CommaLocale::available) {
        if (std::getenv("CI"))
            FAIL() << commaLocale << " is missing: run scripts/setup test, then ctest";
        GTEST_SKIP() << commaLocale << " is missing; ctest sets LOCPATH to the build tree's";
    }
    EXPECT_EQ(std::localeconv()->decimal_point[0], ',');
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
}

} // namespace
