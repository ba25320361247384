// Every sheet test runs under a locale whose decimal point is ',', so that any conversion that
// followed the C or C++ locale would show in the results.
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

#ifdef _WIN32
// The C runtime's name for it. MinGW's C++ library knows no named locales, so the C++ side gets
// a facet with the same decimal point.
constexpr const char* commaLocale = "German_Germany.1252";

struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
#else
constexpr const char* commaLocale = "de_DE.UTF-8";
#endif

class CommaLocale : public testing::Environment {
public:
    void SetUp() override {
#ifdef _WIN32
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
        available = std::setlocale(LC_ALL, commaLocale) != nullptr;
#else
        try {
            std::locale::global(std::locale(commaLocale));
            available = true;
        } catch (const std::runtime_error&) {
            available = false; // see the test below
        }
#endif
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
