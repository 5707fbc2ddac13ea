// A static server for the built page, on 127.0.0.1 only:
//   node web/serve.mjs FOLDER [PORT]
// PORT 0 (or none) takes a free port; a port in use, or not a port, is said
// in a line, with exit status 1. Files are served by Express's
// serve-static (ranges, HEAD, conditional requests, 405 for other methods);
// a browser that takes brotli gets the FILE.br the build wrote beside a
// file, one that takes gzip alone the FILE.gz, compressed once there rather
// than at every answer. No request ends the
// server: what it cannot read as a path gets 400. Tests and benchmarks
// import serve() and may count the bytes sent (onSent(path, bytes), the
// body as sent).
import { createServer } from "node:http";
import { statSync } from "node:fs";
import { createRequire } from "node:module";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const serveStatic = createRequire(import.meta.url)("serve-static");

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".dic": "application/octet-stream",
};

// What the page needs and nothing more: its own files, and WebAssembly
// compiled from them.
export const contentSecurityPolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'self'",
  "frame-ancestors 'none'",
].join("; ");

// The compressed copies the build writes, the smaller first: by the coding's
// name, the suffix of its file.
const codings = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

// Accept-Encoding names the coding (or *), and not with q=0.
function takes(header, name) {
  return header.split(",").some((item) => {
    const [coding, ...params] = item.trim().split(";").map((part) => part.trim().toLowerCase());
    const q = params.find((param) => param.startsWith("q="));
    return (coding === name || coding === "*") && (q === undefined || Number(q.slice(2)) > 0);
  });
}

// The request's path (of an absolute URL too), decoded; undefined for one
// that is no path.
function pathOf(url) {
  try {
    const parsed = url.startsWith("/") ? new URL(`http://127.0.0.1${url}`) : new URL(url);
    if (!parsed.protocol.startsWith("http")) return undefined;
    const path = decodeURIComponent(parsed.pathname);
    return path.includes("\0") ? undefined : { path, search: parsed.search };
  } catch {
    return undefined;
  }
}

function plain(response, status, text, headers = {}) {
  const body = Buffer.from(`${text}\n`);
  response.writeHead(status, { ...headers, "Content-Type": "text/plain; charset=utf-8", "Content-Length": body.length });
  response.end(response.req.method === "HEAD" ? undefined : body);
}

// Counts the bytes of the body as they are written.
function counted(response, path, onSent) {
  let bytes = 0;
  const add = (chunk) => {
    if (chunk && typeof chunk !== "function") bytes += Buffer.byteLength(chunk);
  };
  const { write, end } = response;
  response.write = (chunk, ...rest) => (add(chunk), write.call(response, chunk, ...rest));
  response.end = (chunk, ...rest) => (add(chunk), end.call(response, chunk, ...rest));
  response.on("finish", () => onSent(path, response.req.method === "HEAD" ? 0 : bytes));
}

export function serve(folder, { port = 0, onSent } = {}) {
  const root = resolve(folder);
  // Looked for at each request: a rebuild may have replaced the folder.
  const copy = (file, suffix) => {
    const path = resolve(root, `.${file}${suffix}`);
    return path.startsWith(root + sep) && statSync(path, { throwIfNoEntry: false })?.isFile() === true;
  };
  const files = serveStatic(root, {
    fallthrough: false, // 404 and 405 here, not passed on
    redirect: false,
    cacheControl: false,
    setHeaders(response, file) {
      const [coding, suffix] = response.compressed ?? [];
      const original = coding && file.endsWith(suffix) ? file.slice(0, -suffix.length) : file;
      response.setHeader("Content-Type", types[extname(original)] ?? "application/octet-stream");
      if (original !== file) response.setHeader("Content-Encoding", coding);
    },
  });

  const server = createServer((request, response) => {
    try {
      // Each use asks again, and an unchanged file costs a 304: so does the
      // service worker's copy of what the page has just fetched.
      response.setHeader("Cache-Control", "no-cache");
      response.setHeader("Vary", "Accept-Encoding");
      response.setHeader("X-Content-Type-Options", "nosniff");
      response.setHeader("Content-Security-Policy", contentSecurityPolicy);
      const asked = pathOf(request.url);
      if (asked === undefined) {
        plain(response, 400, "bad request");
        return;
      }
      const file = asked.path.endsWith("/") ? `${asked.path}index.html` : asked.path;
      if (onSent) counted(response, file, onSent);
      // Handed on in the one form serve-static reads: an encoded path.
      const encoded = file.split("/").map(encodeURIComponent).join("/");
      request.url = encoded + asked.search;
      const accepted = request.headers["accept-encoding"] ?? "";
      response.compressed = codings.find(([coding, suffix]) => takes(accepted, coding) && copy(file, suffix));
      if (response.compressed) request.url = encoded + response.compressed[1];
      files(request, response, (error) => {
        const status = error?.status ?? error?.statusCode ?? 500;
        if (response.headersSent) response.destroy();
        else plain(response, status, status === 404 ? "not found" : "error", error?.headers ?? {});
      });
    } catch {
      if (response.headersSent) response.destroy();
      else plain(response, 500, "error");
    }
  });
  // A request line or header the parser refuses: 400, and the connection goes.
  server.on("clientError", (error, socket) => {
    if (socket.writable && !socket.bytesWritten) socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    else socket.destroy();
  });
  // A port that cannot be had (in use, or one that only root may take)
  // rejects, with the error's code.
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => {
      server.off("error", fail);
      done({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

// Why the server could not start, in a line for whoever ran it.
function refusal(error, port) {
  if (error.code === "EADDRINUSE")
    return `port ${port} of 127.0.0.1 is in use (another server runs there): give another one, as in sh scripts/web.sh 8081`;
  if (error.code === "EACCES") return `port ${port} may be taken by root alone: give a port from 1024 to 65535`;
  return `cannot serve on port ${port}: ${error.message}`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = "build-web", portText = "0"] = process.argv.slice(2);
  const port = /^[0-9]{1,5}$/.test(portText) ? Number(portText) : NaN;
  const stop = (message) => {
    console.error(`serve.mjs: ${message}`);
    process.exit(1);
  };
  if (!(port <= 65535)) stop(`PORT must be a number from 0 to 65535, not ${JSON.stringify(portText)}`);
  if (!statSync(join(folder, "index.html"), { throwIfNoEntry: false })?.isFile())
    stop(`${folder} holds no page (no index.html): build it first with sh scripts/web_build.sh`);
  try {
    const { url } = await serve(folder, { port });
    console.log(`Lexigrid is served on ${url} (Ctrl+C stops)`);
  } catch (error) {
    stop(refusal(error, port));
  }
}
