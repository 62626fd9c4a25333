// Starts the system's Chromium, headless, with a new empty profile, through puppeteer-core (which
// downloads no browser of its own). CHROMIUM names another browser binary; `args` are further
// command-line flags (for the benchmarks).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const FLAGS = [
  "--headless=new",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--hide-scrollbars",
  "--font-render-hinting=none",
];

export async function launchBrowser({ args = [] } = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), "corvuline-web-profile-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: [...FLAGS, `--user-data-dir=${profile}`, ...args],
    defaultViewport: null,
    protocolTimeout: 60_000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}
