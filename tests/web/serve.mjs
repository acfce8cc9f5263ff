// Serves the built edition on http://127.0.0.1:PORT/ until stopped, as a
// static host serves it: each file gzip-compressed for a browser that takes
// that. What scripts/measure-web has Lighthouse measure.
//
//   node serve.mjs PORT
import { serveSite } from './harness.mjs';

const server = await serveSite({ port: Number(process.argv[2]), compress: true });
console.log(server.origin);
