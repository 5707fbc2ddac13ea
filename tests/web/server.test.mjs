// The page's server (web/serve.mjs) on 127.0.0.1, asked in raw HTTP: what
// it answers each request, and that no request, however malformed, ends it.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { repo, site } from "./core_module.mjs";

const { serve, contentSecurityPolicy } = await import(join(repo, "web/serve.mjs"));

let server;
let port;
before(async () => {
  ({ server } = await serve(site));
  port = server.address().port;
});
after(() => new Promise((done) => (server.close(done), server.closeAllConnections())));

// One request as raw bytes; the answer's status, headers (lower-case
// names) and body, read to the connection's end.
function ask(raw) {
  return new Promise((done, fail) => {
    const socket = connect(port, "127.0.0.1", () => socket.write(raw));
    const chunks = [];
    socket.on("data", (chunk) => chunks.push(chunk));
    socket.on("error", fail);
    socket.on("close", () => {
      const answer = Buffer.concat(chunks);
      const end = answer.indexOf("\r\n\r\n");
      const [statusLine, ...lines] = answer.subarray(0, end).toString("latin1").split("\r\n");
      const headers = Object.fromEntries(lines.map((line) => [line.slice(0, line.indexOf(":")).toLowerCase(), line.slice(line.indexOf(":") + 1).trim()]));
      done({ status: Number(statusLine.split(" ")[1]), headers, body: answer.subarray(end + 4) });
    });
  });
}

const request = (line, headers = {}) =>
  ask(`${line} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${Object.entries(headers).map(([k, v]) => `${k}: ${v}\r\n`).join("")}\r\n`);

const file = (name) => readFileSync(join(site, name));

describe("the server's answers", () => {
  test("every answer: no sniffing, the page's policy, varying with the encoding", async () => {
    for (const line of ["GET /", "GET /lexigrid-core.wasm", "HEAD /style.css", "GET /missing", "POST /", "GET /%ff"]) {
      const { headers } = await request(line);
      assert.equal(headers["x-content-type-options"], "nosniff", line);
      assert.equal(headers["content-security-policy"], contentSecurityPolicy, line);
      assert.equal(headers.vary, "Accept-Encoding", line);
    }
  });

  test("a file whole, compressed at build time for a browser that takes it: brotli, else gzip", async () => {
    const cases = [
      // path, Accept-Encoding, type, the coding sent
      ["/", "gzip, deflate, br", "text/html; charset=utf-8", "br"],
      ["/", "gzip, deflate", "text/html; charset=utf-8", "gzip"],
      ["/index.html", "", "text/html; charset=utf-8", undefined],
      ["/lexigrid-core.wasm", "gzip", "application/wasm", "gzip"],
      ["/lexigrid-core.wasm", "gzip, br;q=0", "application/wasm", "gzip"],
      ["/lexigrid-core.wasm", "gzip;q=0, identity", "application/wasm", undefined],
      ["/main.js", "br, gzip", "text/javascript; charset=utf-8", "br"],
      ["/General.dic", "gzip", "application/octet-stream", "gzip"],
      ["/General.def", "br", "application/octet-stream", "br"],
      ["/manifest.webmanifest", "*", "application/manifest+json", "br"],
      ["/icons/lexigrid-192.png", "gzip, br", "image/png", undefined],
    ];
    const decode = { br: brotliDecompressSync, gzip: gunzipSync };
    const tags = new Map();
    for (const [path, encoding, type, coding] of cases) {
      const { status, headers, body } = await request(`GET ${path}`, encoding ? { "Accept-Encoding": encoding } : {});
      const name = path === "/" ? "index.html" : path.slice(1);
      assert.equal(status, 200, path);
      assert.equal(headers["content-type"], type, path);
      assert.equal(headers["content-encoding"], coding, `${path} ${encoding}`);
      assert.equal(Number(headers["content-length"]), body.length, path);
      assert.deepEqual(coding ? decode[coding](body) : body, file(name), path);
      assert.equal(headers["cache-control"], "no-cache", path);
      // One tag for each encoding of a file, never the same for two.
      const tag = `${name} ${coding}`;
      if (!tags.has(tag)) tags.set(tag, headers.etag);
      assert.equal(tags.get(tag), headers.etag);
    }
    const wasmTags = ["gzip", undefined].map((coding) => tags.get(`lexigrid-core.wasm ${coding}`));
    assert.equal(new Set(wasmTags).size, 2);
    assert.notEqual(tags.get("index.html br"), tags.get("index.html gzip"));
  });

  test("HEAD, ranges, an unchanged file, a missing one", async () => {
    const wasm = file("lexigrid-core.wasm");
    const head = await request("HEAD /lexigrid-core.wasm");
    assert.equal(head.status, 200);
    assert.equal(Number(head.headers["content-length"]), wasm.length);
    assert.equal(head.body.length, 0);

    const ranges = [
      // Range, status, Content-Range, the bytes sent
      ["bytes=0-9", 206, `bytes 0-9/${wasm.length}`, wasm.subarray(0, 10)],
      ["bytes=-4", 206, `bytes ${wasm.length - 4}-${wasm.length - 1}/${wasm.length}`, wasm.subarray(-4)],
      [`bytes=${wasm.length - 2}-`, 206, `bytes ${wasm.length - 2}-${wasm.length - 1}/${wasm.length}`, wasm.subarray(-2)],
      [`bytes=${wasm.length}-`, 416, `bytes */${wasm.length}`, Buffer.alloc(0)],
      ["bytes=9-2", 416, `bytes */${wasm.length}`, Buffer.alloc(0)],
      ["lines=1-2", 200, undefined, wasm],
    ];
    for (const [range, status, contentRange, bytes] of ranges) {
      const answer = await request("GET /lexigrid-core.wasm", { Range: range });
      assert.equal(answer.status, status, range);
      assert.equal(answer.headers["content-range"], contentRange, range);
      if (status !== 416) assert.equal(answer.headers["accept-ranges"], "bytes", range);
      if (status !== 416) assert.deepEqual(answer.body, bytes, range);
    }

    const unchanged = await request("GET /style.css", { "If-None-Match": (await request("GET /style.css")).headers.etag });
    assert.equal(unchanged.status, 304);
    assert.equal(unchanged.body.length, 0);
    assert.equal((await request("GET /missing.js")).status, 404);
    assert.equal((await request("HEAD /missing.js")).body.length, 0);
  });

  test("other methods: 405 with what is allowed", async () => {
    for (const method of ["POST", "PUT", "DELETE", "OPTIONS", "TRACE", "PATCH", "BREW"]) {
      const { status, headers, body } = await ask(`${method} /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi`);
      assert.equal(status, method === "BREW" ? 400 : 405, method); // an unknown method is the parser's to refuse
      if (status === 405) assert.equal(headers.allow, "GET, HEAD", method);
      assert.doesNotMatch(body.toString(), /<html/, method);
    }
  });

  test("what is no path of the page: 400, or kept inside the folder", async () => {
    for (const line of ["GET /%ff", "GET /%E0%A4%A", "GET http://[::1/", "GET /%00", "GET *", "GET mailto:x@y"])
      assert.equal((await request(line)).status, 400, line);
    assert.equal((await request("GET //")).status, 200);
    assert.equal((await request("GET http://127.0.0.1/index.html")).status, 200);
    for (const line of ["GET /../../etc/passwd", "GET /..%2f..%2fetc%2fpasswd", "GET /%2e%2e/%2e%2e/etc/passwd", "GET /icons/..%5c..%5cserve.mjs"])
      assert.ok([403, 404].includes((await request(line)).status), line);
  });
});

// A small generator of its own, so that a failure comes back with its seed.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => ((state = (Math.imul(state, 1664525) + 1013904223) >>> 0) / 2 ** 32);
  const below = (n) => Math.floor(next() * n);
  const pick = (items) => items[below(items.length)];
  return { below, pick };
}

function randomRequest({ below, pick }) {
  const bytes = () => Buffer.from(Array.from({ length: below(40) }, () => below(256)));
  const percent = () => Array.from({ length: below(6) }, () => `%${pick(["", "f", "ff", "E0", "zz", "00", "2f", "C0%AF", "%"])}`).join("");
  const path = pick(["/", "//", "/index.html", "/icons/", "/..", "/a/../../b", "", "*", "http://[::1/", "http://x/", "/?q=%", "/#x"]) + percent();
  const method = pick(["GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "TRACE", "CONNECT", "GETT", "get", ""]);
  const headers = [
    `Range: bytes=${pick(["0-", "-", "-0", "5-2", "a-b", "0-1,3-4", "99999999999999999999-", ""])}`,
    `Accept-Encoding: ${pick(["gzip", "gzip;q=x", "*;q=0", ";;", ""])}`,
    `If-None-Match: ${pick(["*", '"x"', "W/", ""])}`,
    `If-Modified-Since: ${pick(["yesterday", "Thu, 01 Jan 1970 00:00:00 GMT", ""])}`,
    `Content-Length: ${pick(["0", "-1", "x", "5"])}`,
    "Transfer-Encoding: chunked",
  ].filter(() => below(3) === 0);
  const kind = below(4);
  if (kind === 0) return bytes(); // no HTTP at all
  const line = `${method} ${path} ${pick(["HTTP/1.1", "HTTP/1.0", "HTTP/9", ""])}`;
  const text = `${line}\r\nHost: ${pick(["x", "", "[::1"])}\r\n${headers.join("\r\n")}\r\n\r\n`;
  return kind === 1 ? Buffer.concat([Buffer.from(text), bytes()]) : Buffer.from(kind === 2 ? text : text.slice(0, below(text.length)));
}

// Raw bytes; whatever comes back until the server closes, or a short wait.
function send(raw) {
  return new Promise((done) => {
    const socket = connect(port, "127.0.0.1", () => socket.end(raw));
    let answer = "";
    socket.on("data", (chunk) => (answer += chunk.toString("latin1")));
    socket.on("error", () => {});
    socket.on("close", () => done(answer));
    socket.setTimeout(500, () => socket.destroy());
  });
}

test("a run of malformed and random requests: the server answers each with no 5xx, and still serves the page", async () => {
  const seed = 20261225;
  const random = generator(seed);
  for (let i = 0; i < 400; ++i) {
    const raw = randomRequest(random);
    const answer = await send(raw);
    assert.doesNotMatch(answer, /^HTTP\/1\.[01] 5\d\d/, `seed ${seed}, request ${i}: ${JSON.stringify(raw.toString("latin1"))}`);
  }
  const { status, body } = await request("GET /index.html");
  assert.equal(status, 200);
  assert.deepEqual(body, file("index.html"));
});
