/*
 * Frees what the key took over: first the byte array of each segment, then the vector that holds
 * the pointers to them.
 */
#include "sqlengine/DSIExtIndexKey.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtIndexKey::DSIExtIndexKey(std::vector<Segment>* in_segments) : m_segments(in_segments) {}

DSIExtIndexKey::~DSIExtIndexKey()
{
    for (Segment& segment : *m_segments)
    {
        // A NULL segment has no bytes, and delete[] on a null pointer does nothing.
        delete[] segment.first;
    }
    delete m_segments;
}
} // namespace SQLEngine
} // namespace Korva
