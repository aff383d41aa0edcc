// A connection that holds only properties, with the data store's defaults for the parser's limits,
// and records which properties were read.
#ifndef KORVA_TESTS_SQLENGINE_STUBCONNECTION_H
#define KORVA_TESTS_SQLENGINE_STUBCONNECTION_H

#include "dsi/Handles/DSIConnection.h"
#include "support/AttributeData.h"
#include "support/korva_wstring.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Stands in for a data store connection where only its properties matter. The constructor fills in
// the defaults, a test may override them through the setters, and GetProperty then answers from
// the map while logging each key asked for.
class StubConnection : public Korva::DSI::DSIConnection
{
public:
    typedef Korva::DSI::DSIConnPropertyKey Key;

    // Every limit 0 (none), identifier length 255, no keywords.
    StubConnection() : DSIConnection(nullptr, false)
    {
        using namespace Korva::DSI;
        SetWString(DSI_KEYWORDS, "");
        SetWString(DSI_MAX_ROW_SIZE_INCLUDES_LONG, "N");
        // The limits are split into two lists by the width of their attribute, 32 bits here and 16
        // bits below. A new limit belongs in the list whose width its reader expects.
        for (Key key : {DSI_MAX_BINARY_LITERAL_LEN, DSI_MAX_CHAR_LITERAL_LEN, DSI_MAX_INDEX_SIZE,
                        DSI_MAX_ROW_SIZE, DSI_MAX_STATEMENT_LEN})
        {
            SetUInt32(key, 0);
        }
        for (Key key : {DSI_MAX_CATALOG_NAME_LEN, DSI_MAX_COLUMN_NAME_LEN, DSI_MAX_COLUMNS_IN_GROUP_BY,
                        DSI_MAX_COLUMNS_IN_INDEX, DSI_MAX_COLUMNS_IN_ORDER_BY, DSI_MAX_COLUMNS_IN_SELECT,
                        DSI_MAX_COLUMNS_IN_TABLE, DSI_MAX_CURSOR_NAME_LEN, DSI_MAX_PROCEDURE_NAME_LEN,
                        DSI_MAX_SCHEMA_NAME_LEN, DSI_MAX_TABLE_NAME_LEN, DSI_MAX_TABLES_IN_SELECT,
                        DSI_MAX_USER_NAME_LEN})
        {
            SetUInt16(key, 0);
        }
        SetUInt16(DSI_MAX_IDENTIFIER_LEN, 255);
    }

    // The key is logged before the lookup, so a read that fails is recorded too. The returned
    // attribute still belongs to this object and is valid until the same key is set again or the
    // connection is destroyed.
    Korva::Support::AttributeData* GetProperty(Key in_key) override
    {
        m_reads.push_back(in_key);
        auto found = m_properties.find(in_key);
        if (m_properties.end() == found)
        {
            // Throwing makes a property without a default show up by its number instead of as a
            // null pointer in the caller.
            throw std::out_of_range("no property " + std::to_string(in_key));
        }
        return found->second.get();
    }

    void SetWString(Key in_key, const std::string& in_value)
    {
        // Indexing the map creates the entry when the key is new; for a known key, reset frees the
        // attribute it replaces. The other two setters work the same way.
        m_properties[in_key].reset(Korva::Support::AttributeData::MakeNewWStringAttributeData(
            new Korva::Support::korva_wstring(in_value)));
    }

    void SetUInt32(Key in_key, korva_uint32 in_value)
    {
        m_properties[in_key].reset(Korva::Support::AttributeData::MakeNewUInt32AttributeData(in_value));
    }

    void SetUInt16(Key in_key, korva_uint16 in_value)
    {
        m_properties[in_key].reset(Korva::Support::AttributeData::MakeNewUInt16AttributeData(in_value));
    }

    // The rest of the connection interface is not used by the parser.
    void Connect(const Korva::DSI::DSIConnSettingRequestMap&) override {}
    Korva::DSI::IStatement* CreateStatement() override { return nullptr; }
    void Disconnect() override {}
    bool PromptDialog(Korva::DSI::DSIConnSettingResponseMap&, Korva::DSI::DSIConnSettingRequestMap&, void*,
                      Korva::DSI::PromptType) override
    {
        return false;
    }
    void UpdateConnectionSettings(const Korva::DSI::DSIConnSettingRequestMap&,
                                  Korva::DSI::DSIConnSettingResponseMap&) override
    {
    }

    // Keys in the order they were read, repeats included. Setting a property adds nothing here.
    std::vector<Key> m_reads;

private:
    // Owns the attributes; GetProperty hands out plain pointers to them.
    std::map<Key, std::unique_ptr<Korva::Support::AttributeData>> m_properties;
};

#endif
