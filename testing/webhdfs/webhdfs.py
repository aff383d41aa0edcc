#!/usr/bin/python3
"""A test WebHDFS service: a name node and a data node on two loopback ports, the HDFS files kept
in a private folder (--root) of the local file system.

The name node answers CREATE (PUT) and APPEND (POST) with a 307 redirect whose Location names the
data node, as the real service does; the data node creates or appends the bytes it receives.
GETFILESTATUS and LISTSTATUS (GET) and DELETE answer from the name node with JSON. Errors are
WebHDFS RemoteException replies. Operation names and parameter names are taken without regard to
case, as the real service does.

Every request is appended to the record file as one JSON line: the node ("name" or "data"), the
method, and as fields the path, the query parameters, the raw target, the body length and the
request headers. A JSON script file, read again on every request, changes what the service does:

  {"clock_ms": 1700000000000,      # the time the name node gives new files (default: real time)
   "require_user": true,           # refuse (401) a request without user.name
   "faults": [{"method": "name CREATE", "match": "t_0", "times": 1, "after": 0,
               "action": "status" | "body" | "drop" | "delay" | "no_location" | "location" |
                         "endless" | "drop_after_serving" | "trickle",
               "status": 500, "body": "{}", "seconds": 0.5, "location": "file:///etc/passwd",
               "header": "location", "chunk": 65536, "interval": 0.01}]}

A fault's "method" is the node and the operation ("data APPEND"); "match" is looked for in the
request's target. "after" lets that many matching requests pass
first. "status" answers with that status and a RemoteException body; "body" answers with the
given body (default: a broken JSON text) and status (default 200); "drop" closes the connection without answering; "delay" sleeps
before answering normally (a long delay stands for a server that hangs); "no_location" answers a
redirect without its Location header; "location" redirects to the given location (under the
header name "header", default Location); "endless" answers 200 with a chunked body that never ends,
"chunk" bytes every "interval" seconds, until the client goes away; "drop_after_serving" does what
the request asks (the data node appends the bytes) and then closes the connection without
answering, as when a reply is lost on its way back; "trickle" does what the request asks and sends
the whole reply, its status line and headers too, one byte each "seconds" (1 by default).

The two ports are written to the port file ("<name node port> <data node port>") once both listen
(printed without one). Run by hand, it serves until stopped, from a fresh folder unless --root
names one.
"""

import argparse
import json
import os
import shutil
import signal
import socket
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import zevotestdata as data  # noqa: E402


def parse_args():
    parser = argparse.ArgumentParser(
        description="A test WebHDFS service (name node and data node) on 127.0.0.1, keeping its files "
                    "in a local folder. It runs until stopped (Ctrl-C) unless --lifetime is given. It "
                    "serves no tables: the driver keeps its temporary tables' data files here, and the "
                    "test ZevoServer2 started with --hdfs-root <the same folder> loads them.",
        epilog="The driver uses it with WebHDFSHost=127.0.0.1;WebHDFSPort=<name node port>.",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default="",
                        help="folder that holds the HDFS files (default: a new temporary folder)")
    parser.add_argument("--port", type=int, default=0, help="name node port (default: a free one)")
    parser.add_argument("--data-port", type=int, default=0, help="data node port (default: a free one)")
    parser.add_argument("--port-file", default="",
                        help="file to write the two ports to once listening (default: print them)")
    parser.add_argument("--record", default="", help="file to append each request to, one JSON line each")
    parser.add_argument("--script", default="", help="JSON file that changes what the service does")
    parser.add_argument("--lifetime", type=float, default=0.0,
                        help="seconds after which the service exits on its own (default 0: never)")
    return parser.parse_args()


ARGS = parse_args()

LOCAL = threading.local()
LOCK = threading.RLock()
LOG = data.RequestLog(ARGS.record, ARGS.script, LOCAL, LOCK)
DATA_PORT = [0]


def now_ms(script):
    if "clock_ms" in script:
        return int(script["clock_ms"])
    return int(time.time() * 1000)


def local_path(hdfs_path):
    """The file of an HDFS path under the root; None for a path that would leave it."""
    parts = [p for p in hdfs_path.split("/") if p]
    if any(p in (".", "..") for p in parts):
        return None
    return os.path.join(ARGS.root, *parts)


def file_status(path, suffix):
    info = os.stat(path)
    return {"accessTime": int(info.st_atime_ns // 1000000),
            "blockSize": 134217728,
            "childrenNum": 0,
            "fileId": info.st_ino,
            "group": "supergroup",
            "length": 0 if os.path.isdir(path) else info.st_size,
            "modificationTime": int(info.st_mtime_ns // 1000000),
            "owner": "hdfs",
            "pathSuffix": suffix,
            "permission": "%o" % (info.st_mode & 0o777),
            "replication": 0 if os.path.isdir(path) else 3,
            "storagePolicy": 0,
            "type": "DIRECTORY" if os.path.isdir(path) else "FILE"}


class Handler(BaseHTTPRequestHandler):
    node = "name"
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    # Replies -------------------------------------------------------------------------------
    lose_reply = False
    # Seconds between the bytes of the next reply (a "trickle" fault); 0 sends it whole.
    trickle = 0.0

    def reply(self, status, body=b"", headers=None):
        if self.lose_reply:
            # The request was served; its answer never reaches the client.
            self.lose_reply = False
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if self.trickle:
            pause, self.trickle = self.trickle, 0.0
            self.close_connection = True
            head = "HTTP/1.1 %d %s\r\n" % (status, self.responses.get(status, ("",))[0])
            for name, value in (headers or {}).items():
                head += "%s: %s\r\n" % (name, value)
            if body:
                head += "Content-Type: application/json\r\n"
            head += "Content-Length: %d\r\n\r\n" % len(body)
            try:
                data.write_trickled(self.wfile, head.encode("latin-1") + body, pause)
            except OSError:
                pass
            return
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if body:
            self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body:
            self.wfile.write(body)

    def endless_body(self, chunk, interval):
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        piece = b"%x\r\n%s\r\n" % (chunk, b" " * chunk)
        try:
            self.wfile.write(b"6\r\n[\"x\", \r\n")
            while True:
                self.wfile.write(piece)
                self.wfile.flush()
                time.sleep(interval)
        except OSError:
            pass

    def reply_json(self, value, status=200):
        self.reply(status, json.dumps(value).encode())

    def remote_exception(self, status, exception, message):
        self.reply_json({"RemoteException": {"exception": exception,
                                             "javaClassName": "org.apache.hadoop." + exception,
                                             "message": message}}, status)

    # Requests ------------------------------------------------------------------------------
    def do_GET(self):
        self.handle_request("GET")

    def do_PUT(self):
        self.handle_request("PUT")

    def do_POST(self):
        self.handle_request("POST")

    def do_DELETE(self):
        self.handle_request("DELETE")

    def handle_request(self, method):
        target = urllib.parse.urlsplit(self.path)
        query = {k.lower(): v for k, v in urllib.parse.parse_qsl(target.query, keep_blank_values=True)}
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        op = query.get("op", "").upper()
        LOG.record(method, {"path": target.path, "query": query, "target": self.path, "length": len(body),
                            "headers": {k.lower(): v for k, v in self.headers.items()}}, node=self.node)
        script = LOG.load_script()
        fault = LOG.take_fault(self.node + " " + op, self.path)
        if fault is not None:
            action = fault.get("action", "status")
            if action == "delay":
                time.sleep(float(fault.get("seconds", 0.2)))
            elif action == "drop":
                self.close_connection = True
                self.connection.shutdown(socket.SHUT_RDWR)
                return
            elif action == "status":
                self.remote_exception(int(fault.get("status", 500)), "IOException",
                                      fault.get("message", "Injected failure"))
                return
            elif action == "body":
                self.reply(int(fault.get("status", 200)),
                           fault.get("body", '{"FileStatus": {"accessTime": 0,').encode())
                return
            elif action == "no_location":
                self.reply(307)
                return
            elif action == "location":
                self.reply(307, headers={fault.get("header", "Location"): fault["location"]})
                return
            elif action == "endless":
                self.endless_body(int(fault.get("chunk", 65536)), float(fault.get("interval", 0.01)))
                return
            elif action == "drop_after_serving":
                self.lose_reply = True
            elif action == "trickle":
                self.trickle = float(fault.get("seconds", 1.0))

        if not target.path.startswith("/webhdfs/v1"):
            self.remote_exception(404, "FileNotFoundException", "No such service: " + target.path)
            return
        hdfs_path = target.path[len("/webhdfs/v1"):] or "/"
        path = local_path(urllib.parse.unquote(hdfs_path))
        if path is None:
            self.remote_exception(400, "IllegalArgumentException", "Invalid path: " + hdfs_path)
            return
        if script.get("require_user") and not query.get("user.name"):
            self.remote_exception(401, "SecurityException", "Authentication required")
            return
        if self.node == "name":
            self.name_node(method, op, hdfs_path, path, query, script)
        else:
            self.data_node(method, op, path, query, body, script)

    def name_node(self, method, op, hdfs_path, path, query, script):
        if (method, op) in (("PUT", "CREATE"), ("POST", "APPEND")):
            if op == "APPEND" and not os.path.isfile(path):
                self.remote_exception(404, "FileNotFoundException", "File does not exist: " + hdfs_path)
                return
            location = "http://127.0.0.1:%d/webhdfs/v1%s?op=%s&namenoderpcaddress=localhost:8020" % (
                DATA_PORT[0], hdfs_path, op)
            for name in ("overwrite", "permission", "user.name"):
                if name in query:
                    location += "&%s=%s" % (name, urllib.parse.quote(query[name], safe=""))
            self.reply(307, headers={"Location": location})
        elif method == "PUT" and op == "MKDIRS":
            # Missing folders are made with the permission asked for; an existing one keeps its own.
            if os.path.isfile(path):
                self.remote_exception(403, "FileAlreadyExistsException", "Path is not a directory: " + hdfs_path)
                return
            if not os.path.isdir(path):
                os.makedirs(path)
                if "permission" in query:
                    os.chmod(path, int(query["permission"], 8))
            self.reply_json({"boolean": True})
        elif method == "GET" and op == "GETFILESTATUS":
            if not os.path.exists(path):
                self.remote_exception(404, "FileNotFoundException", "File does not exist: " + hdfs_path)
                return
            self.reply_json({"FileStatus": file_status(path, "")})
        elif method == "GET" and op == "LISTSTATUS":
            if not os.path.isdir(path):
                self.remote_exception(404, "FileNotFoundException", "File " + hdfs_path + " does not exist.")
                return
            entries = [file_status(os.path.join(path, name), name) for name in sorted(os.listdir(path))]
            self.reply_json({"FileStatuses": {"FileStatus": entries}})
        elif method == "DELETE" and op == "DELETE":
            if not os.path.exists(path):
                self.reply_json({"boolean": False})
            elif os.path.isdir(path):
                if os.listdir(path) and query.get("recursive", "false") != "true":
                    self.remote_exception(403, "PathIsNotEmptyDirectoryException",
                                          hdfs_path + " is non empty': Directory is not empty")
                    return
                shutil.rmtree(path)
                self.reply_json({"boolean": True})
            else:
                os.remove(path)
                self.reply_json({"boolean": True})
        else:
            self.remote_exception(400, "IllegalArgumentException", "Invalid value for webhdfs parameter \"op\"")

    def data_node(self, method, op, path, query, body, script):
        if method == "PUT" and op == "CREATE":
            if os.path.exists(path) and query.get("overwrite", "false") != "true":
                self.remote_exception(403, "FileAlreadyExistsException", path + " already exists")
                return
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as out:
                out.write(body)
            if "permission" in query:
                os.chmod(path, int(query["permission"], 8))
        elif method == "POST" and op == "APPEND":
            if not os.path.isfile(path):
                self.remote_exception(404, "FileNotFoundException", "File does not exist")
                return
            with open(path, "ab") as out:
                out.write(body)
        else:
            self.remote_exception(400, "IllegalArgumentException", "Invalid operation on the data node")
            return
        stamp = now_ms(script) * 1000000
        os.utime(path, ns=(stamp, stamp))
        self.reply(201 if op == "CREATE" else 200)


class NameNodeHandler(Handler):
    node = "name"


class DataNodeHandler(Handler):
    node = "data"


def main():
    data.end_after(ARGS.lifetime)
    # A folder made here is removed when the service is stopped (Ctrl-C or kill).
    made = not ARGS.root
    if made:
        ARGS.root = tempfile.mkdtemp(prefix="webhdfs-")
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    os.makedirs(ARGS.root, exist_ok=True)
    name_node = ThreadingHTTPServer(("127.0.0.1", ARGS.port), NameNodeHandler)
    data_node = ThreadingHTTPServer(("127.0.0.1", ARGS.data_port), DataNodeHandler)
    name_node.daemon_threads = True
    data_node.daemon_threads = True
    DATA_PORT[0] = data_node.server_address[1]
    threading.Thread(target=data_node.serve_forever, daemon=True).start()
    data.announce(ARGS.port_file, [name_node.server_address[1], data_node.server_address[1]],
                  "webhdfs name node on 127.0.0.1 port %d, data node port %d, files in " +
                  ARGS.root.replace("%", "%%"))
    try:
        name_node.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        if made:
            shutil.rmtree(ARGS.root, ignore_errors=True)


if __name__ == "__main__":
    main()
