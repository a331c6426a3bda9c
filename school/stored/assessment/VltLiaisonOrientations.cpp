/*
 * Locates the orientations' reference file, loads it into typed interfaces and translates its
 * cycle letters. A caller takes the path, tests it for empty, then loads it.
 */
#include "school/stored/assessment/VltLiaisonOrientations.h"

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_RESOURCESTRING(SOrientationsRacine, u"Le fichier \"%s\" n'est pas un fichier d'orientations (élément racine \"%s\")")

String CheminFichierOrientations() {
  const String Executable = CheminExecutable();
  if (Executable.empty()) return {};
  return ExtractFilePath(Executable) + u"Orientations.xml";
}

TRef<IXMLORIENTATIONS> ChargerOrientations(const String& ANomFichier) {
  TDocumentXml Document = TDocumentXml::ChargerFichier(ANomFichier, CTailleMaxOrientations);
  // The name is copied out before the document is moved into the binding, and a wrong root is
  // refused before anything is bound.
  const String Racine = Document.Racine().Nom();
  if (Racine != u"ORIENTATIONS") throw EExceptionXML(Texte(SOrientationsRacine, {ANomFichier, Racine}));
  const TRef<TDocumentLiaisonXml> Liaison = Creer<TDocumentLiaisonXml>(std::move(Document));
  // The root is taken from the binding's own document, since the local one has been moved from.
  return TRef<IXMLORIENTATIONS>(Creer<TXMLORIENTATIONS>(Liaison, Liaison->Document().Racine()));
}

TypeCycle ChaineVersCycle(StringView ATexte) {
  // The whole text is compared: "c" gives the short cycle, but "Court" stays undetermined.
  const String Majuscules = MajusculesFr(ATexte);
  if (Majuscules == u"C") return CycleCourt;
  if (Majuscules == u"L") return CycleLong;
  return CycleIndetermine;
}

}  // namespace qv
