#pragma once
// HTML without the attributes that neither the text nor the metadata reader looks at. Attributes
// are where the parser spends time that no budget of elements sees: it compares each with every
// other of its tag, merges those of each repeated html and body tag into the first, and copies
// every open formatting element's for each text it reopens them around. Without them, HTML's own
// rule keeps at most three equal formatting elements to reopen.
#include <string>
#include <string_view>

namespace quorbin::html {

// `html` with every tag's attributes dropped but those that steer how the tree is built or that
// the metadata reader reads: `type` of input, `encoding` of annotation-xml, `color`, `face` and
// `size` of font (present, with empty values), `prompt` of isindex, and `property`, `name` and
// `content` of meta; only the first of each name is kept, as the parser keeps it. Tags are read
// as the tokenizer reads them, "/>" included; an attribute value that keeps a "<" has it written
// as a reference. A tag whose attributes run into a "<" outside quotes, or into "</" within
// them, is in a script or the like: its "<" is written as a reference, so that the text goes on
// as text. Doctypes, comments and text are kept as they are. Linear in the length of `html`.
std::string html_without_unread_attributes(std::string_view html);

}  // namespace quorbin::html
