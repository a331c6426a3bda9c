/*
 * Settles two questions for older discipline records: whether a converted dossier element must be
 * dropped, and which built-in origin an older name stands for. The drop check relies on the sets
 * of historical idents that the student history converter has collected, so those must be filled
 * before the elements are read. The name lookups keep no state: they compare against the constant
 * tables and fall back to the user's origin.
 */
#include "school/stored/life/ConversionsDiscipline.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/stored/life/ArticlesPredefinisDossiers.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

void AbandonnerElementSiHistorique(const TNetXiDor& ATable, Cardinal AIdentDossier, Cardinal AIdentElement,
                                   const TypeElementDossier& AXi, TRef<IErreur>& AErreur) {
  const auto* Separation =
      ConvertisseurAvantDorvan<TConvertisseurEleveHistorique>(ATable.GetConvertisseurs(), CNomConvertisseurEleveHistorique);
  if (!Separation) return;
  // A dossier number of 0 is not enough to drop the element: the old ident must also be among the
  // historical dossiers. Otherwise the element stays, with its unresolved reference.
  bool Abandon = AXi.NumeroDossier == 0 && Separation->DossiersHistoriques.count(AIdentDossier) != 0;
  if (AXi.NumeroElement == 0 && AIdentElement != 0) {
    if (AXi.GenreElement == GE_Sanction) Abandon = Abandon || Separation->SanctionsHistoriques.count(AIdentElement) != 0;
    if (AXi.GenreElement == GE_Communication)
      Abandon = Abandon || Separation->CommunicationsHistoriques.count(AIdentElement) != 0;
  }
  // Replaces any error already in AErreur, so an unresolved reference noted earlier gives way to
  // the request to abandon the article.
  if (Abandon) AErreur = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
}

namespace {

bool MemeNom(StringView ANom, const TResourceString& ALibelle) {
  return TextesEgaux(Trim(ANom), Texte(ALibelle), STX_SansCasse);
}

}  // namespace

TypeOrigineCreationActeurDossier OrigineActeurDossierDeNom(StringView ANom) {
  for (const auto& A : cActeursDossierPredefinis)
    if (MemeNom(ANom, A.Nom)) return A.Origine;
  return OCAD_Utilisateur;
}

TypeOrigineCreationLieuDossier OrigineLieuDossierDeNom(TypeGenreLieuDossier AGenre, StringView ANom) {
  // Tested before the loop because the older name has no row, and only for internships: the same
  // text under LD_VieScolaire remains a user's place.
  if (AGenre == LD_Stage && MemeNom(ANom, SLieuDossierLEntreprise)) return OCLD_Expl_Stage_Entreprise;
  for (const auto& L : cLieuxDossierPredefinis)
    if (L.Genre == AGenre && MemeNom(ANom, L.Nom)) return L.Origine;
  return OCLD_Utilisateur;
}

TypeOrigineCreationObjetDossier OrigineObjetDossierDeLibelle(TypeGenreCategorieDossier ACategorie, StringView ALibelle) {
  // Both the older and the current label are tested here, since the array scanned below does not
  // contain this subject.
  if (ACategorie == CD_Stage && (MemeNom(ALibelle, SObjetDossierCourrierEnvoye) || MemeNom(ALibelle, SObjetDossierEnvoiCourrier)))
    return OCOD_Pre_Stage_EnvoieCourrier;
  for (const auto& O : cObjetsDossierPredefinis)
    if (O.Categorie == ACategorie && MemeNom(ALibelle, O.Libelle)) return O.Origine;
  return OCOD_Utilisateur;
}

}  // namespace qv
