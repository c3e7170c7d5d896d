#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// An "xdg-open" of the test's own, first on the PATH while it lives: it opens nothing and writes each address it
/// is given on a line of its record.
class StandInBrowser
{
public:
    enum class Desktop
    {
        Opens,        ///< Answers that the address is shown.
        HasNoBrowser, ///< Answers, as the desktop's own opener does, that no program could show it.
        HasNoOpener,  ///< There is no opener at all on the PATH.
    };

    explicit StandInBrowser(const std::filesystem::path& folder, Desktop desktop = Desktop::Opens);
    ~StandInBrowser();
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    /// The addresses opened so far, once `count` of them have arrived or a time no loaded machine needs has passed.
    std::vector<std::string> WaitForAddresses(std::size_t count) const;

private:
    std::vector<std::string> ReadRecord() const;

    std::filesystem::path record;
    std::string oldPath;
};
