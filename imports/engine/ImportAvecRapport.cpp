/*
 * Accumulates creations and modifications per entity during an import, then writes them out as a
 * text report. InitialiserImport clears the counts, the Ajouter methods raise them through
 * EntiteDuRapport, and RecupererRapportFinal reads them without changing them, pairing each entity
 * with the sentences given to InitialiserTexteRapport.
 */
#include "imports/engine/ImportAvecRapport.h"

#include "core/base/Collation.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SAucuneNouvelleDonnee, u"Aucune nouvelle donnée n'a été importée")
QV_RESOURCESTRING(SAutreDonneeCreeeOuModifiee, u"Autre donnée créée ou modifiée")
QV_RESOURCESTRING(SAutresDonneesCreeesOuModifiees, u"Autres données créées ou modifiées")
QV_RESOURCESTRING(SUneLigneIgnoree, u"Une ligne a été ignorée")
QV_RESOURCESTRING(SLignesIgnorees, u"%d lignes ont été ignorées")
QV_RESOURCESTRING(SUneLigneEnErreur, u"Une ligne n'a pas été traitée correctement")
QV_RESOURCESTRING(SLignesEnErreur, u"%d lignes n'ont pas étés traitées correctement")

const String Saut = u"\r\n";

// Zero or less gives an empty text, 1 the singular sentence, 2 and more the plural one with the
// number put in. A sentence that was not supplied also gives an empty text.
String Phrase(const TResourceString* AUn, const TResourceString* APlusieurs, Integer ANombre) {
  if (ANombre <= 0) return {};
  if (ANombre == 1) return AUn ? Texte(*AUn) : String();
  return APlusieurs ? Texte(*APlusieurs, {ANombre}) : String();
}
}  // namespace

// The sentences are left in place, so they need not be given again for another run.
void TImportAvecRapport::InitialiserImport(TCorrespondanceImport&) {
  FRapportFinal.clear();
  FNbLigneIgnoree = 0;
  FNbLignesErreurs = 0;
}

TEntitePourRapport& TImportAvecRapport::EntiteDuRapport(StringView AEntite, Boolean AEstPrincipale) {
  for (auto& [Nom, Entite] : FRapportFinal)
    if (MemesMajusculesFr(Nom, AEntite)) return *Entite;
  auto Entite = std::make_unique<TEntitePourRapport>();
  // The flag is fixed by the first call for an entity; later calls with another value do not move
  // it to the other group.
  Entite->FEstEntitePrincipale = AEstPrincipale;
  // New entities go at the end, so the report follows the order of first appearance. The spelling
  // stored here is the one Messages later compares exactly.
  FRapportFinal.emplace_back(String(AEntite), std::move(Entite));
  return *FRapportFinal.back().second;
}

void TImportAvecRapport::AjouterCreationEntite(StringView AEntite, Boolean AEstPrincipale, Integer AIncrement) {
  EntiteDuRapport(AEntite, AEstPrincipale).FNbCreation += AIncrement;
}

void TImportAvecRapport::AjouterModificationEntite(StringView AEntite, Boolean AEstPrincipale, Integer AIncrement) {
  EntiteDuRapport(AEntite, AEstPrincipale).FNbModification += AIncrement;
}

void TImportAvecRapport::AjouterCreationAutresEntites(const TypeListeString& AEntites) {
  // A name present twice in the list counts as two creations.
  for (auto I = AEntites.GetIterateur(); I.Valide();) AjouterCreationEntite(I.Suivant(), false, 1);
}

const TypeMessageRapportImport* TImportAvecRapport::Messages(StringView AEntite) const {
  for (const auto& M : FListeMessageRapportImport)
    if (M.Entite == AEntite) return &M;
  return nullptr;
}

String TImportAvecRapport::TexteCreations(StringView AEntite, Integer ANombre) const {
  const TypeMessageRapportImport* M = Messages(AEntite);
  return M ? Phrase(M->Cree, M->Crees, ANombre) : String();
}

String TImportAvecRapport::TexteModifications(StringView AEntite, Integer ANombre) const {
  const TypeMessageRapportImport* M = Messages(AEntite);
  return M ? Phrase(M->Modif, M->Modifs, ANombre) : String();
}

String TImportAvecRapport::RecupererRapportFinal() const {
  String Rapport;
  if (FRapportFinal.empty()) {
    Rapport = Texte(SAucuneNouvelleDonnee);
  } else {
    String Autres;
    Integer NbPrincipales = 0, NbAutres = 0;
    for (const auto& [Nom, E] : FRapportFinal) {
      // Main entities are written straight to the report, the others set aside so that they come
      // after them whatever the order of arrival.
      String& Cible = E->FEstEntitePrincipale ? Rapport : Autres;
      (E->FEstEntitePrincipale ? NbPrincipales : NbAutres) += 1;
      if (E->FNbCreation > 0) Cible += Saut + u"- " + TexteCreations(Nom, E->FNbCreation);
      if (E->FNbModification > 0) Cible += Saut + u"- " + TexteModifications(Nom, E->FNbModification);
    }
    if (!Autres.empty() && NbAutres > 0) {
      // NbAutres counts entities, not records: one other entity with five creations takes the
      // singular heading. Without a main entity there is no heading.
      if (NbPrincipales > 0) Rapport += Saut + Saut + Texte(NbAutres == 1 ? SAutreDonneeCreeeOuModifiee : SAutresDonneesCreeesOuModifiees);
      // Autres already begins with a line break, so this one leaves a blank line before the list.
      Rapport += Saut + Autres;
    }
  }
  // The ignored and faulty line counts are added even after the sentence saying nothing new was
  // imported.
  if (FNbLigneIgnoree == 1)
    Rapport += Saut + Saut + Texte(SUneLigneIgnoree);
  else if (FNbLigneIgnoree > 1)
    Rapport += Saut + Saut + Texte(SLignesIgnorees, {FNbLigneIgnoree});
  if (FNbLignesErreurs == 1)
    Rapport += Saut + Saut + Texte(SUneLigneEnErreur);
  else if (FNbLignesErreurs > 1)
    Rapport += Saut + Saut + Texte(SLignesEnErreur, {FNbLignesErreurs});
  return Rapport;
}

}  // namespace qv
