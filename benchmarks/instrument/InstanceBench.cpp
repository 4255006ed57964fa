#include "support/Cost.h"
#include "support/Instrument.h"

namespace quenza::bench
{
namespace
{
/** The instances stay, as in a project that is opening, so that each pays for memory that it touches first. */
Work createInstance()
{
    return { [instances = std::vector<std::shared_ptr<test::Instrument>>()]() mutable
             { instances.push_back (std::make_shared<test::Instrument>()); } };
}

[[maybe_unused]] const auto added = addRow ("Creating and preparing an instance", 10.0, createInstance);
} // namespace
} // namespace quenza::bench
