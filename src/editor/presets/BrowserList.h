#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace quenza
{
struct PresetBrowserEntry
{
    juce::String name, category;
    int index = 0;         // handed back on an audition
    bool available = true; // false when its pack is not installed
};

/** What the browser shows: the presets, narrowed down by a category and a search, and the selection among them. */
class BrowserList
{
public:
    struct Category
    {
        bool isNotInstalled() const noexcept { return count > 0 && missingCount == count; }

        juce::String name;
        int count = 0, missingCount = 0;
    };

    /** The first two categories. The presets' own follow, in the order in which they first appear. */
    static constexpr int allCategory = 0, favouritesCategory = 1;

    using FavouriteTest = std::function<bool (const juce::String& name)>;

    explicit BrowserList (FavouriteTest test) : isFavourite (std::move (test)) {}

    /** Selects the last preset that has the current name. */
    void setPresets (std::vector<PresetBrowserEntry>, const juce::String& current);
    int getNumPresets() const noexcept { return static_cast<int> (entries.size()); }

    /** Every word must occur in a preset's name or category. Like a change of category, this drops the selection. */
    void setSearchText (const juce::String&);
    void selectCategory (int index);
    void favouritesChanged();

    /** Their counts take no notice of the search. */
    const std::vector<Category>& getCategories() const noexcept { return categories; }
    int getSelectedCategory() const noexcept { return selectedCategory; }

    int getNumRows() const noexcept { return static_cast<int> (visibleRows.size()); }
    const PresetBrowserEntry& getRow (int row) const { return *visibleRows[static_cast<std::size_t> (row)]; }

    void selectRow (int row) { selected = &getRow (row); }
    std::optional<int> getSelectedRow() const;

    const FavouriteTest isFavourite;
    juce::String currentName;

private:
    bool isInCategory (const PresetBrowserEntry&, int category) const;
    bool matchesSearch (const PresetBrowserEntry&) const;
    void countCategories();
    void refilter();

    std::vector<PresetBrowserEntry> entries;
    std::vector<Category> categories;
    juce::StringArray searchWords;
    int selectedCategory = allCategory;

    // Both point into the entries, so the selection stays on its preset when the rows above it change.
    std::vector<const PresetBrowserEntry*> visibleRows;
    const PresetBrowserEntry* selected = nullptr;

    JUCE_DECLARE_NON_COPYABLE (BrowserList)
};
} // namespace quenza
