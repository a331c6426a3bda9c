/*
 * Finds and loads the programmes file, then picks elements out of its XML. A caller loads the
 * document and passes it to the level and subject searches; the only state kept between calls is
 * the path override. A failed load gives an empty result, whereas a label required through
 * LibelleObligatoire raises when it is absent.
 */
#include "school/services/timetable/ProgrammesNationaux.h"

#include <algorithm>

#include "core/systeme/QVPath.h"

namespace qv {

namespace {
// Built on first use and returned by reference, so that the setter writes the same string the
// getter reads.
String& CheminDefini() {
  static String LChemin;
  return LChemin;
}
}  // namespace

String CheminProgrammesNationaux() {
  if (!CheminDefini().empty()) return CheminDefini();
  return IncludeTrailingPathDelimiter(ExtractFilePath(CheminExecutable())) + u"Programmes.xml";
}

void DefinirCheminProgrammesNationaux(const String& AChemin) { CheminDefini() = AChemin; }

std::optional<TDocumentXml> ChargerProgrammesNationaux() {
  try {
    return TDocumentXml::ChargerFichier(CheminProgrammesNationaux(), CTailleMaxProgrammesNationaux);
  } catch (const Exception&) {
    // Only Exception and the types derived from it count as an unreadable file; anything else
    // thrown reaches the caller.
    return std::nullopt;
  }
}

std::vector<TNoeudXml> ElementsEnfants(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement()) R.push_back(E);
  return R;
}

std::vector<TNoeudXml> NiveauxProgrammes(const TDocumentXml& ADocument) {
  std::vector<TNoeudXml> R;
  const TNoeudXml Racine = ADocument.Racine();
  // The document element may itself be PROGRAMMES: the selection answers only what lies inside.
  if (Racine.Nom() == u"PROGRAMMES")
    for (const TNoeudXml& E : ElementsEnfants(Racine))
      if (E.Nom() == u"NIVEAU") R.push_back(E);
  // This search can also meet levels of a PROGRAMMES nested deeper; the find keeps a node already
  // taken above from being added twice.
  for (const TNoeudXml& E : Racine.SelectionnerElements(u"//PROGRAMMES/NIVEAU"))
    if (std::find(R.begin(), R.end(), E) == R.end()) R.push_back(E);
  return R;
}

std::vector<TNoeudXml> MatieresProgrammes(const TDocumentXml& ADocument, const String& ANiveau) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& N : NiveauxProgrammes(ADocument)) {
    // A level without the attribute never matches, whatever ANiveau is. Levels sharing the same
    // label all contribute their subjects.
    if (!N.AttributPresent(u"Libelle") || N.Attribut(u"Libelle") != ANiveau) continue;
    for (const TNoeudXml& E : ElementsEnfants(N))
      if (E.Nom() == u"MATIERE") R.push_back(E);
  }
  return R;
}

String LibelleObligatoire(const TNoeudXml& ANoeud) {
  if (!ANoeud.AttributPresent(u"Libelle"))
    throw EExceptionXML(u"Programmes.xml : l'élément " + ANoeud.Nom() + u" n'a pas de Libelle");
  return ANoeud.Attribut(u"Libelle");
}

String TexteDescriptif(const String& ADescriptif) {
  String R;
  for (size_t I = 0; I < ADescriptif.size(); ++I) {
    const char16_t C = ADescriptif[I];
    if (C == u'\r') {
      // The LF of a CR LF pair is skipped so that the pair counts once: A, CR, LF, LF, B gives two
      // breaks between A and B, not three.
      if (I + 1 < ADescriptif.size() && ADescriptif[I + 1] == u'\n') ++I;
      R += u"<br/>";
    } else if (C == u'\n') {
      R += u"<br/>";
    } else {
      R += C;
    }
  }
  return R;
}

}  // namespace qv
