"""The server side of the test ZevoServer2's transports: TLS, the Thrift SASL negotiation and
framing (PLAIN and GSSAPI), and HTTP with Basic credentials.

Each function works on one accepted connection (a thrift TSocket) inside its own thread.
"""

import base64
import socket
import ssl
import struct

from thrift.transport import TTransport

# Negotiation status bytes of the Thrift SASL protocol.
START, OK, BAD, ERROR, COMPLETE = 1, 2, 3, 4, 5

# Largest negotiation payload and data frame the server takes from a client.
MAX_NEGOTIATION_PAYLOAD = 1 << 20
MAX_FRAME = 1 << 24

# Security layers of the GSSAPI mechanism (RFC 4752).
LAYER_NONE, LAYER_INTEGRITY, LAYER_CONFIDENTIALITY = 1, 2, 4


class Refused(TTransport.TTransportException):
    """The client was refused; the reason has been sent to it."""


def wrap_tls(client, cert, key):
    """Runs the TLS handshake on the accepted socket and puts the TLS socket in its place."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    client.handle = context.wrap_socket(client.handle, server_side=True)


def read_exactly(client, length):
    data = b""
    while len(data) < length:
        data += client.read(length - len(data))
    return data


class SaslServerTransport(TTransport.TTransportBase):
    """Negotiates PLAIN or GSSAPI as a server, then reads and writes length-prefixed frames,
    through the GSSAPI security layer when one was chosen."""

    def __init__(self, client, mechanism, users, layers, record, write_reply=None):
        self.client = client
        # Writes a whole data frame (the negotiation goes to the client directly).
        self.write_reply = write_reply or client.write
        self.mechanism = mechanism
        self.users = users
        self.layers = layers
        self.record = record
        self.context = None
        self.wrap = False
        self.confidential = False
        self.read_buffer = b""
        self.write_buffer = []

    # Negotiation ---------------------------------------------------------------------------
    def receive(self):
        header = read_exactly(self.client, 5)
        status, length = struct.unpack(">BI", header)
        if length > MAX_NEGOTIATION_PAYLOAD:
            raise TTransport.TTransportException(message="negotiation payload too long")
        payload = read_exactly(self.client, length) if length else b""
        if status in (BAD, ERROR):
            raise TTransport.TTransportException(message="client failed: %r" % payload)
        return status, payload

    def send(self, status, payload=b""):
        self.client.write(struct.pack(">BI", status, len(payload)) + payload)
        self.client.flush()

    def refuse(self, reason, status=BAD):
        self.record("SaslNegotiation", {"mechanism": self.mechanism, "refused": reason})
        self.send(status, reason.encode())
        raise Refused(message=reason)

    def open(self):
        status, mechanism = self.receive()
        if status != START:
            self.refuse("Expected START, got %d" % status)
        mechanism = mechanism.decode(errors="replace")
        if mechanism != self.mechanism:
            self.refuse("Unsupported mechanism type " + mechanism)
        if mechanism == "PLAIN":
            self.negotiate_plain()
        else:
            self.negotiate_gssapi()

    def negotiate_plain(self):
        status, response = self.receive()
        parts = response.split(b"\0")
        if status != OK or len(parts) != 3:
            self.refuse("Malformed PLAIN response")
        authzid, user, password = (p.decode(errors="replace") for p in parts)
        if self.users.get(user) != password:
            self.refuse("Error validating the login")
        if authzid and authzid != user:
            # As a server does: a client may act only as itself.
            self.refuse("Failed to authorize %s as %s" % (user, authzid))
        self.record("SaslNegotiation", {"mechanism": "PLAIN", "user": user, "authzid": authzid})
        self.send(COMPLETE)

    def negotiate_gssapi(self):
        import gssapi  # only the Kerberos tests need it

        credentials = gssapi.Credentials(usage="accept")
        self.context = gssapi.SecurityContext(creds=credentials, usage="accept")
        offered = False
        while True:
            status, token = self.receive()
            if not self.context.complete:
                try:
                    reply = self.context.step(token) or b""
                except gssapi.exceptions.GSSError as error:
                    self.refuse("GSS accept failed: %s" % error)
                if not self.context.complete or reply:
                    self.send(OK, reply)
                    continue
            if not offered:
                # Layers offered, then the largest buffer the server reads (three bytes).
                offer = bytes([self.layers]) + (MAX_FRAME - 1).to_bytes(3, "big")
                self.send(OK, self.context.wrap(offer, False).message)
                offered = True
                continue
            answer = self.context.unwrap(token).message
            if len(answer) < 4 or answer[0] not in (LAYER_NONE, LAYER_INTEGRITY, LAYER_CONFIDENTIALITY) \
                    or not answer[0] & self.layers:
                self.refuse("Unacceptable security layer")
            authzid = answer[4:].decode(errors="replace")
            if authzid and authzid != str(self.context.initiator_name):
                # As a server does: a client may act only as itself.
                self.refuse("Failed to authorize %s as %s" % (self.context.initiator_name, authzid))
            self.wrap = answer[0] != LAYER_NONE
            self.confidential = answer[0] == LAYER_CONFIDENTIALITY
            self.record("SaslNegotiation", {
                "mechanism": "GSSAPI", "user": str(self.context.initiator_name),
                "authzid": authzid, "layer": answer[0],
                "final_status": status})
            self.send(COMPLETE)
            return

    # Framing -------------------------------------------------------------------------------
    def isOpen(self):
        return self.client.isOpen()

    def close(self):
        self.client.close()

    def read(self, size):
        while not self.read_buffer:
            length = struct.unpack(">I", read_exactly(self.client, 4))[0]
            if length > MAX_FRAME:
                raise TTransport.TTransportException(message="frame too long: %d" % length)
            payload = read_exactly(self.client, length)
            self.read_buffer = self.context.unwrap(payload).message if self.wrap else payload
        data, self.read_buffer = self.read_buffer[:size], self.read_buffer[size:]
        return data

    def write(self, data):
        self.write_buffer.append(data)

    def flush(self):
        data = b"".join(self.write_buffer)
        self.write_buffer = []
        if self.wrap:
            data = self.context.wrap(data, self.confidential).message
        self.write_reply(struct.pack(">I", len(data)) + data)
        self.client.flush()


class HttpConnection(object):
    """Serves Thrift calls sent as HTTP POST bodies on one keep-alive TCP connection."""

    def __init__(self, client, path, users, record, script, write_response=None):
        self.client = client
        # Writes a whole response, its head and body together.
        self.write_response = write_response or client.write
        self.path = path
        self.users = users
        self.record = record
        self.script = script
        self.pending = b""

    def read_line(self):
        while b"\r\n" not in self.pending:
            if len(self.pending) > 65536:
                raise TTransport.TTransportException(message="header line too long")
            self.pending += self.client.read(4096)
        line, self.pending = self.pending.split(b"\r\n", 1)
        return line.decode("latin-1")

    def read_body(self, length):
        while len(self.pending) < length:
            self.pending += self.client.read(length - len(self.pending))
        body, self.pending = self.pending[:length], self.pending[length:]
        return body

    def respond(self, status, body=b"", chunked=False):
        head = "HTTP/1.1 %s\r\nContent-Type: application/x-thrift\r\n" % status
        if chunked and body:
            # Two chunks, so that the client has to join them.
            half = len(body) // 2
            chunks = [body[:half], body[half:]]
            encoded = b"".join(b"%x\r\n%s\r\n" % (len(c), c) for c in chunks if c) + b"0\r\n\r\n"
            head += "Transfer-Encoding: chunked\r\n\r\n"
            self.write_response(head.encode("latin-1") + encoded)
        else:
            head += "Content-Length: %d\r\n\r\n" % len(body)
            self.write_response(head.encode("latin-1") + body)
        self.client.flush()

    def next_request(self):
        """The request line, the headers (names in lower case) and the body."""
        request_line = self.read_line()
        headers = {}
        while True:
            line = self.read_line()
            if not line:
                break
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
        length = int(headers.get("content-length", "0") or "0")
        if length < 0 or length > MAX_FRAME:
            raise TTransport.TTransportException(message="body too long")
        return request_line, headers, self.read_body(length)

    def authorized(self, headers):
        if not self.users:
            return True
        value = headers.get("authorization", "")
        if not value.startswith("Basic "):
            return False
        try:
            user, _, password = base64.b64decode(value[6:], validate=True).decode().partition(":")
        except (ValueError, UnicodeDecodeError):
            return False
        return self.users.get(user) == password

    def serve(self, process, end_after_reply):
        """process(body) -> reply bytes, or None when the connection must end without a reply;
        end_after_reply() tells whether to close the connection once the reply is sent."""
        while True:
            request_line, headers, body = self.next_request()
            method, _, rest = request_line.partition(" ")
            path = rest.rpartition(" ")[0]
            self.record("HttpRequest", {"request_line": request_line, "headers": headers})
            if method != "POST":
                self.respond("405 Method Not Allowed")
                continue
            if path != self.path:
                self.respond("404 Not Found")
                continue
            if not self.authorized(headers):
                self.respond("401 Unauthorized")
                continue
            reply = process(body)
            if reply is None:
                return
            if isinstance(reply, tuple):
                # A whole response written as it is, broken on purpose.
                self.client.write(reply[0])
                self.client.flush()
                continue
            self.respond("200 OK", reply, bool(self.script().get("http_chunked")))
            if end_after_reply():
                shutdown(self.client)
                return


def shutdown(client):
    try:
        client.handle.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass
