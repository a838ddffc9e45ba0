#pragma once

namespace tessarim {

/// Names one member of a class, so that a table can say which a row is about.
template <class Class, class Value>
using Member = Value Class::*;

} // namespace tessarim
