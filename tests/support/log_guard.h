#pragma once
/// Every test fails when it logs an error that it did not announce.
///
///     test::ExpectError expected("Monster.json: row 3");
///     LoadTable(...);   // must log an error containing the text, at least once
#include <string>

namespace test {

class ExpectError {
public:
    explicit ExpectError(std::string fragment);
    ~ExpectError();
    ExpectError(const ExpectError&) = delete;
    ExpectError& operator=(const ExpectError&) = delete;

    /// How many errors matched so far.
    int Count() const;

private:
    int id_;
};

/// Allows, without requiring, errors that name `key`: the key must stand in the message as a
/// whole name, not as part of a longer one ("Coins" is not named by "Coins_Time").
///
///     test::AllowError allowed("PlayerCurrencyGD");
class AllowError {
public:
    explicit AllowError(std::string key);
    ~AllowError();
    AllowError(const AllowError&) = delete;
    AllowError& operator=(const AllowError&) = delete;

private:
    int id_;
};

/// How many unexpected errors this test has logged so far (each fails the test at its end);
/// for a test that must tell which of its own cases logged one.
int UnexpectedErrorCount();

/// Installs the guard into GoogleTest; called by the shared test main.
void InstallLogGuard();

}  // namespace test
