// What the statement tells the data engine with each Prepare, from its attributes.
#ifndef KORVA_DSI_DSIPREPAREOPTIONS_H
#define KORVA_DSI_DSIPREPAREOPTIONS_H

namespace Korva
{
namespace DSI
{
struct DSIPrepareOptions
{
    // SQL_ATTR_NOSCAN: the text goes to the data store with its ODBC escapes as written.
    bool m_isNoScan = false;
};
} // namespace DSI
} // namespace Korva

#endif
