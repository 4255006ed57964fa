/*
 * Holds the presets and derives from them the categories, their counts and the rows that pass both
 * the category and the search. The rows and the selection are pointers into entries, so a change
 * to that vector has to renew both, as setPresets does. Changes of search, category or favourites
 * leave the entries alone and filter them again.
 */
#include "editor/presets/BrowserList.h"

namespace quenza
{
void BrowserList::setPresets (std::vector<PresetBrowserEntry> presets, const juce::String& current)
{
    entries = std::move (presets);
    currentName = current;
    // Categories are addressed by index, so these two have to stay in the places that allCategory
    // and favouritesCategory name. The others follow in order of first appearance.
    categories = { { "All" }, { "Favourites" } };
    selectedCategory = allCategory;
    selected = nullptr;

    for (const auto& entry : entries)
    {
        if (std::ranges::find (categories, entry.category, &Category::name) == categories.end())
            categories.push_back ({ entry.category });

        if (entry.name == currentName)
            selected = &entry;
    }

    countCategories();
    refilter();
}

void BrowserList::setSearchText (const juce::String& text)
{
    searchWords = juce::StringArray::fromTokens (text.trim(), " ", {});
    searchWords.removeEmptyStrings();
    selected = nullptr;
    refilter();
}

void BrowserList::selectCategory (int index)
{
    selectedCategory = index;
    selected = nullptr;
    refilter();
}

void BrowserList::favouritesChanged()
{
    // The selection is kept, but a preset that has just left the shown Favourites no longer has a
    // row.
    countCategories();
    refilter();
}

std::optional<int> BrowserList::getSelectedRow() const
{
    // The rows hold no null pointers, so having no selection also ends in nullopt.
    if (const auto found = std::ranges::find (visibleRows, selected); found != visibleRows.end())
        return static_cast<int> (found - visibleRows.begin());

    return std::nullopt;
}

bool BrowserList::isInCategory (const PresetBrowserEntry& entry, int category) const
{
    if (category == favouritesCategory)
        return isFavourite (entry.name);

    return category == allCategory || entry.category == categories[static_cast<std::size_t> (category)].name;
}

bool BrowserList::matchesSearch (const PresetBrowserEntry& entry) const
{
    // Every word has to occur, but one may match the name and another the category. Without words
    // all_of is true, so an empty search hides nothing.
    return std::all_of (searchWords.begin(), searchWords.end(),
                        [&] (const auto& word)
                        { return entry.name.containsIgnoreCase (word) || entry.category.containsIgnoreCase (word); });
}

void BrowserList::countCategories()
{
    // Counts ignore the search and cover all entries.
    for (auto index = 0; auto& category : categories)
    {
        category.count = category.missingCount = 0;

        for (const auto& entry : entries)
        {
            if (isInCategory (entry, index))
            {
                ++category.count;
                category.missingCount += entry.available ? 0 : 1;
            }
        }

        ++index;
    }
}

void BrowserList::refilter()
{
    visibleRows.clear();

    for (const auto& entry : entries)
        if (isInCategory (entry, selectedCategory) && matchesSearch (entry))
            visibleRows.push_back (&entry);
}
} // namespace quenza
