#include "link_preview/fetch_link_preview.hpp"

#include <fmt/format.h>

#include "link_preview/guarded_get.hpp"
#include "link_preview/link_image.hpp"
#include "link_preview/link_metadata.hpp"
#include "link_preview/store_preview.hpp"
#include "store/link_marks.hpp"
#include "util/json_writer.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::link_preview {

std::atomic<bool> LINK_PREVIEWS_ENABLED{true};

namespace {

const std::vector<std::string> kPageHeaders = {"Accept: text/html,application/xhtml+xml", "Accept-Language: en;q=0.9"};
const std::vector<std::string> kImageHeaders = {"Accept: image/*"};

bool is_success(long status) { return status >= 200 && status <= 299; }

// Why a page's response cannot give a preview, judged from its head alone.
std::optional<LinkPreviewError> page_head_error(const ResponseHead& head) {
  if (!is_success(head.status)) return LinkPreviewError::http(fmt::format("status {}", head.status));
  const std::string& type = head.content_type;
  if (!type.starts_with("text/html") && type.find("xhtml") == std::string::npos)
    return LinkPreviewError{LinkPreviewError::Kind::NonHtml};
  return std::nullopt;
}

// Log lines name the host only: the rest of a copied link may carry a token.
std::string logged_host(std::string_view url_text) {
  auto parsed = url::Url::parse(url_text);
  if (!parsed || parsed->host_text().empty()) return "(no host)";
  return parsed->host_text();
}

class Fetch {
 public:
  Fetch(const LinkPreviewJob& job, HttpClient& client)
      : job_(job),
        client_(client),
        guard_{.resolver = job.services.resolver, .runtime = job.services.runtime,
               .allowed_local = job.services.allowed_local} {}

  Fetched<models::LinkPreview> page(const url::Url& page_url) {
    const BodyCap cap = [](const ResponseHead& head) -> std::optional<std::size_t> {
      if (page_head_error(head)) return std::nullopt;
      return PAGE_BODY_CAP;
    };
    auto response = get(page_url, kPageHeaders, cap);
    if (!response) return fetch_failure(response.error());
    if (auto refused = page_head_error(response->head)) return fetch_failure(*refused);

    LinkMetadata metadata = extract_link_metadata(utf8::decode_lossy(*response->body), page_url);
    models::LinkPreview preview;
    preview.title = std::move(metadata.title);
    preview.description = std::move(metadata.description);
    preview.site_name = std::move(metadata.site_name);
    if (metadata.image_url) preview.image_path = image(page_url, *metadata.image_url);
    preview.fetched_at = util::clock().now_utc();
    return preview;
  }

 private:
  Fetched<Response> get(const url::Url& url, const std::vector<std::string>& headers, const BodyCap& cap) {
    return guarded_get(client_, guard_,
                       {.url = url, .headers = headers, .body_cap = cap, .timeout = job_.services.request_timeout});
  }

  // Any problem here leaves the preview without an image and nothing else.
  std::optional<std::string> image(const url::Url& page_url, const std::string& reference) {
    auto image_url = page_url.resolve(reference);
    if (!image_url || image_url->host_text().empty()) return std::nullopt;
    const BodyCap cap = [](const ResponseHead& head) -> std::optional<std::size_t> {
      if (!is_success(head.status)) return std::nullopt;
      return IMAGE_BODY_CAP;
    };
    auto response = get(*image_url, kImageHeaders, cap);
    if (!response || !response->body) return std::nullopt;
    auto webp = make_link_image(*response->body);
    if (!webp) return std::nullopt;
    return write_link_image(job_.thumbnails_dir, job_.id, *webp);
  }

  const LinkPreviewJob& job_;
  HttpClient& client_;
  const AddressGuard guard_;
};

Fetched<models::LinkPreview> fetch_preview(const LinkPreviewJob& job) {
  auto page_url = url::Url::parse(job.url_text);
  if (!page_url) return fetch_failure({LinkPreviewError::Kind::InvalidUrl});
  if (page_url->scheme() != "http" && page_url->scheme() != "https")
    return fetch_failure({LinkPreviewError::Kind::SsrfBlocked});
  if (page_url->host_text().empty()) return fetch_failure({LinkPreviewError::Kind::InvalidUrl});
  auto client = HttpClient::create();
  if (!client) return fetch_failure(client.error());
  return Fetch(job, *client).page(*page_url);
}

void store_and_announce(const LinkPreviewJob& job, const models::LinkPreview& preview) {
  auto stored = store_link_preview(*job.store, job.id, preview);
  if (!stored) {
    log::warn(kLinkPreviewTarget, "link_preview: store update failed: {}", stored.error().message);
    return;
  }
  std::string payload = fmt::format("{{\"id\":{}}}", json::quote(util::to_hyphenated(job.id)));
  if (auto emitted = job.services.events.emit(LINK_PREVIEW_UPDATED, std::move(payload)); !emitted)
    log::warn(kLinkPreviewTarget, "link_preview: emit failed: {}", emitted.error().message);
}

}  // namespace

void start_link_preview(const LinkPreviewServices& services, std::shared_ptr<store::Store> store, util::Uuid id,
                        std::string url_text, std::filesystem::path thumbnails_dir) {
  if (!LINK_PREVIEWS_ENABLED.load()) {
    log::debug(kLinkPreviewTarget, "link_preview: previews disabled, skipping {}", logged_host(url_text));
    // No fetch will end this link's wait: the mark lets the cards show the link itself.
    if (auto marked = store::mark_link_preview_skipped(*store, id); !marked)
      log::warn(kLinkPreviewTarget, "link_preview: store update failed: {}", marked.error().message);
    return;
  }
  services.runtime.spawn([job = LinkPreviewJob{.services = services,
                                               .store = std::move(store),
                                               .id = id,
                                               .url_text = std::move(url_text),
                                               .thumbnails_dir = std::move(thumbnails_dir)}]() mutable {
    fetch_link_preview(std::move(job));
  });
}

void fetch_link_preview(LinkPreviewJob job) {
  auto fetched = fetch_preview(job);
  if (fetched) return store_and_announce(job, *fetched);
  log::debug(kLinkPreviewTarget, "link_preview: fetch failed for {}: {}", logged_host(job.url_text), fetched.error().text());
  models::LinkPreview failure;
  failure.fetched_at = util::clock().now_utc();
  failure.failed = true;
  store_and_announce(job, failure);
}

}  // namespace quorbin::link_preview
