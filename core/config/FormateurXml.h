// The XML formatter: values written as text, blocks as elements ("<nom>" … "</nom>"), strings
// escaped; the document begins with the UTF-8 byte-order mark and the XML declaration. Reading
// parses the whole stream (bounded, as every document of Xml.h) when it is at its start and then
// takes its elements and texts in document order: a block must be the next element, a value the
// next text.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/config/Xml.h"
#include "core/serial/FormateurTexte.h"

namespace qv {

class TFormateurXml : public TCustomFormateurTexte {
  QV_CLASSE(TFormateurXml)
 public:
  // AFlux nil: an in-memory stream that the formatter owns.
  explicit TFormateurXml(bool ALeverException = true, TStream* AFlux = nullptr, bool APossedeFlux = false);
  ~TFormateurXml() override;

  // "&", "<" and ">" escaped; quotes kept.
  Integer EcrireChaine(StringView AValeur) override;
  Integer LireChaine(String& AValeur) override { return LireBrut(AValeur); }
  // The next node when it is a text (consumed), else an empty text.
  Integer LireBrut(String& ATexte) override;

  Integer DebutEcritureBloc(const String& ANom) override;
  Integer FinEcritureBloc() override;
  // The next node must be an element of that name ("Type de noeud inattendu").
  Integer DebutLectureBloc(const String& ANom) override;
  Integer FinLectureBloc() override { return 0; }

 private:
  void PreparerLecture();

  std::vector<String> FOuverts;  // the open elements' names, innermost last
  std::optional<TDocumentXml> FDocument;
  std::vector<TNoeudXml> FALire;
  size_t FPosition = 0;
};

}  // namespace qv
