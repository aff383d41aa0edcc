// The ZevoServer1 service, over the binary protocol on a buffered socket. Method names, argument
// and result field ids and types are fixed by the servers; names of structs do not travel on the
// wire. Only the methods the driver calls are declared: the servers serve more on the same
// connection (the metastore's other methods and the base service's), which a client never asks
// for. The real services inherit from a monitoring base service that the driver does not use.

namespace cpp Korva.Dravo.ZS1
namespace py zevo_thrift

struct FieldSchema {
  1: string name,
  2: string type,
  3: string comment
}

struct Schema {
  1: list<FieldSchema> fieldSchemas,
  2: map<string, string> properties
}

exception ZevoServerException {
  1: string message,
  2: i32 errorCode,
  3: string SQLState
}

exception MetaException {
  1: string message
}

exception UnknownTableException {
  1: string message
}

exception UnknownDBException {
  1: string message
}

service ThriftZevoMetastore {
  list<string> get_all_databases() throws (1: MetaException o1),

  list<string> get_all_tables(1: string db_name) throws (1: MetaException o1),

  list<FieldSchema> get_schema(1: string db_name, 2: string table_name)
      throws (1: MetaException o1, 2: UnknownTableException o2, 3: UnknownDBException o3)
}

service ThriftZevo extends ThriftZevoMetastore {
  void execute(1: string query) throws (1: ZevoServerException ex),

  string fetchOne() throws (1: ZevoServerException ex),

  // Each row is one text: the column values separated by tabs, NULL as the text NULL.
  list<string> fetchN(1: i32 numRows) throws (1: ZevoServerException ex),

  list<string> fetchAll() throws (1: ZevoServerException ex),

  Schema getSchema() throws (1: ZevoServerException ex)
}
