// The national programmes file, Programmes.xml, beside the server's executable: levels (NIVEAU,
// its Libelle), each level's subjects (MATIERE, Libelle and TitreProgramme) and below a subject
// up to four levels of nodes (chapters, sections, groups, contents), each with its Libelle and,
// for the last two, an optional Descriptif. It is read anew on each call through the XML layer
// (core/config/Xml.h: size bounded, no DTD, no entity, no network); labels are compared in code,
// never put into an XPath. A file missing, too large or not well formed reads as none.
#pragma once

#include <optional>

#include "core/base/Types.h"
#include "core/config/Xml.h"

namespace qv {

// The largest file read.
inline constexpr size_t CTailleMaxProgrammesNationaux = 4 * 1024 * 1024;

// Where the file is read: beside the executable unless set (tests set their own; empty: back to
// the executable's folder).
String CheminProgrammesNationaux();
void DefinirCheminProgrammesNationaux(const String& AChemin);

// The file's document; none when it cannot be read.
std::optional<TDocumentXml> ChargerProgrammesNationaux();

// The NIVEAU elements of PROGRAMMES elements, in document order.
std::vector<TNoeudXml> NiveauxProgrammes(const TDocumentXml& ADocument);
// The MATIERE children of the levels labelled ANiveau, in document order.
std::vector<TNoeudXml> MatieresProgrammes(const TDocumentXml& ADocument, const String& ANiveau);
// The child elements of a node, in document order.
std::vector<TNoeudXml> ElementsEnfants(const TNoeudXml& ANoeud);
// The node's Libelle; raises EExceptionXML when the node has none.
String LibelleObligatoire(const TNoeudXml& ANoeud);
// A Descriptif's text for a content: every line break (CR LF, CR or LF) becomes "<br/>".
String TexteDescriptif(const String& ADescriptif);

}  // namespace qv
