/*
 * Implements three table services of the forecast: kinds of additional hours, alignments, and the
 * subject lines that tie an alignment to its subjects. Services and teacher needs hang from a
 * subject line, while an alignment also has a course of its own, stored with service number 0.
 * Deletion runs downwards: an alignment removes its lines and courses, and a line removes its
 * needs but merely detaches its services. Merging one alignment into another relies on that
 * cascade, so services must be moved to the target before the source is deleted. Related tables
 * are changed through the services of the list, not written directly.
 */
#include "school/services/teaching/ServicesAlignementsPrevisionnels.h"

#include <algorithm>

#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAHE, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceAlignementMatierePrevisionnel, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceAlignementPrevisionnel, TServiceDorvan)


// ---------------------------------------------------------------------------------------------
// Kinds of additional hours

TServiceAHE::TServiceAHE(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceAHE)) {}

void TServiceAHE::CreerSurModele(const TypeAHE& AAHE, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAHE);
}
// The field setters of this service share one pattern: ModifierArticleExistant handles the record
// numbered N, and the lambda changes a single field, leaving the others as read.
void TServiceAHE::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleExistant(FTable, N, [&](TypeAHE& A) { A.Code = ACode; });
}
void TServiceAHE::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleExistant(FTable, N, [&](TypeAHE& A) { A.Libelle = ALibelle; });
}
void TServiceAHE::ModifierLibelleLong(Cardinal N, const String& ALibelleLong) {
  ModifierArticleExistant(FTable, N, [&](TypeAHE& A) { A.LibelleLong = ALibelleLong; });
}
void TServiceAHE::ModifierGenre(Cardinal N, TypeGenreAHE AGenre) {
  ModifierArticleExistant(FTable, N, [&](TypeAHE& A) { A.Genre = AGenre; });
}
// Applies ModifierGenre to the numbers of the array through OperationTableau, which also receives
// AOption, so the single and the bulk operation cannot drift apart. A rule added to ModifierGenre
// holds here too.
TRef<IResultat> TServiceAHE::ModifierGenreTableau(const TCardinalDynArray& ATableau, TypeGenreAHE AGenre,
                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierGenre(N, AGenre); });
}
void TServiceAHE::ModifierDepuisGEP(Cardinal N, Boolean ADepuisGEP) {
  ModifierArticleExistant(FTable, N, [&](TypeAHE& A) { A.DepuisGEP = ADepuisGEP; });
}
TRef<IResultat> TServiceAHE::ModifierDepuisGEPTableau(const TCardinalDynArray& ATableau, Boolean ADepuisGEP,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierDepuisGEP(N, ADepuisGEP); });
}

// The links between teachers and this kind of hours are deleted along with it, so that none is
// left pointing to a missing record. The cascade uses OOT_AnnulerSiErreur whatever the caller's
// own choice, since a half-done cascade would be of no use.
void TServiceAHE::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    GetServiceRelationProfAHE(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiRelationProfAHE>(BaseXi())->ProfesseursDAHE(N), OOT_AnnulerSiErreur);
  });
}

// ---------------------------------------------------------------------------------------------
// Subject lines of the alignments

TServiceAlignementMatierePrevisionnel::TServiceAlignementMatierePrevisionnel(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceAlignementMatierePrevisionnel)) {}

void TServiceAlignementMatierePrevisionnel::CreerSurModele(const TypeAlignementMatierePrevisionnel& ALigne,
                                                           Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ALigne);
}

// Builds the line from its two ends, the subject and the alignment, by handing CreerLien the field
// for each with its value. ANumeroCree receives the number of the line, which RegrouperAvecCible
// uses at once as its target line.
void TServiceAlignementMatierePrevisionnel::Creer(Cardinal AMatiere, Cardinal AAlignement, Cardinal& ANumeroCree) {
  ANumeroCree = CreerLien(FTable, &TypeAlignementMatierePrevisionnel::NumeroMatiere, AMatiere,
                          &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, AAlignement);
}

// The references held by the model are checked before the write, because the whole record is
// replaced, its subject and alignment included. The identity of record N is kept, whatever the
// model carries.
void TServiceAlignementMatierePrevisionnel::ModifierSurModele(Cardinal N, const TypeAlignementMatierePrevisionnel& ALigne) {
  FTable->VerifierReferencements(&ALigne);
  ModifierSurModeleGardantIdent(FTable, N, ALigne);
}

// Services and needs are treated differently: the services survive with their line number set to
// 0, while the needs exist for the line and are deleted with it. Both lists are read by line
// number, so a service already moved to another line is not touched.
void TServiceAlignementMatierePrevisionnel::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    TBaseXi* B = BaseXi();
    const auto* S = ListeProxies();
    ServiceRecense<IServiceServicePrevisionnel>(S)->ModifierAlignementMatierePrevisionnelTableau(
        TableDeBase<TXiServicePrevisionnel>(B)->NumerosDeAlignementMatiere(N), 0, OOT_AnnulerSiErreur);
    GetServiceProfesseurPrevisionnel(S)->SupprimerTableau(
        TableDeBase<TXiProfesseurPrevisionnel>(B)->NumerosDeAlignementMatiere(N), OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceAlignementMatierePrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---------------------------------------------------------------------------------------------
// Alignments

TServiceAlignementPrevisionnel::TServiceAlignementPrevisionnel(TListeProxiesServicesInvocables* AListeProxies,
                                                               TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceAlignementPrevisionnel)) {}

void TServiceAlignementPrevisionnel::CreerSurModele(const TypeAlignementPrevisionnel& AAlignement,
                                                    Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAlignement);
}

// Starts from an empty record and sets the subject and the colour. No line or course is made here,
// whereas RegrouperAvecCible needs the alignment's own course to exist.
void TServiceAlignementPrevisionnel::Creer(Cardinal AMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeAlignementPrevisionnel& A) {
    A.NumeroMatiere = AMatiere;
    A.Couleur = ACouleur;
  });
}

// The subject is checked first, so a refused one leaves the alignment unchanged. The lines of the
// alignment keep their own subjects.
void TServiceAlignementPrevisionnel::ModifierMatiere(Cardinal N, Cardinal AMatiere) {
  VerifierReference<TXiMatiere>(BaseXi(), AMatiere, false);
  ModifierArticleExistant(FTable, N, [&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = AMatiere; });
}

TRef<IResultat> TServiceAlignementPrevisionnel::ModifierMatiereTableau(const TCardinalDynArray& ATableau,
                                                                       Cardinal AMatiere,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierMatiere(N, AMatiere); }, false);
}

void TServiceAlignementPrevisionnel::ModifierCouleur(Cardinal N, Cardinal ACouleur) {
  ModifierArticleExistant(FTable, N, [&](TypeAlignementPrevisionnel& A) { A.Couleur = ACouleur; });
}

// Finds the course that belongs to the alignment itself, recognised by service number 0, as
// opposed to the courses of its services. The number found is checked before it is returned, so
// callers need not test for a missing course.
Cardinal TServiceAlignementPrevisionnel::CoursPropre(Cardinal AAlignement) const {
  auto* Cours = TableDeBase<TXiCoursPrevisionnel>(BaseXi());
  const Cardinal N = Cours->ChercherParServiceEtAlignement(0, AAlignement);
  TXi_::VerifierArticle(Cours, N, false);
  return N;
}

// Merges the source alignment into the target, line by line and matched by subject, then deletes
// the source and gives the target the subject and colour passed in. Teacher needs are rebuilt on
// the target line rather than moved; those of the source disappear with its lines.
void TServiceAlignementPrevisionnel::RegrouperAvecCible(Cardinal ASource, Cardinal ACible, Cardinal AMatiere,
                                                        Cardinal ACouleur) {
  TBaseXi* B = BaseXi();
  VerifierReference<TXiAlignementPrevisionnel>(B, ACible);
  VerifierReference<TXiMatiere>(B, AMatiere, false);
  TypeAlignementPrevisionnel Source;
  FTable->LireArticleExistant(ASource, Source);
  // Both own courses are looked up before the transaction opens, so a missing one stops the merge
  // before anything is written. The target's course carries the rebuilt needs, and the source's is
  // deleted at the end.
  const Cardinal CoursCible = CoursPropre(ACible);
  const Cardinal CoursSource = CoursPropre(ASource);
  DansTransaction(this, [&] {
    const auto* L = ListeProxies();
    auto* Lignes = TableDeBase<TXiAlignementMatierePrevisionnel>(B);
    const auto* Besoins = TableDeBase<TXiProfesseurPrevisionnel>(B);
    const auto* Professeurs = TableDeBase<TXiProfesseur>(B);
    const TRef<IServiceProfesseurPrevisionnel> ServiceBesoins = GetServiceProfesseurPrevisionnel(L);
    for (const Cardinal X : Lignes->NumerosDeAlignementPrev(ASource)) {
      TypeAlignementMatierePrevisionnel LigneX;
      if (!Lignes->LireArticle(X, LigneX)) continue;
      // The services of the source line are listed now and moved once the needs of the target line
      // have been rebuilt.
      const TCardinalDynArray Services = TableDeBase<TXiServicePrevisionnel>(B)->NumerosDeAlignementMatiere(X);
      TypeAlignementMatierePrevisionnel LigneY;
      // A target line of the same subject is reused. When there is none, Y is 0 and Creer fills it
      // with the number of a new line, which has no needs of its own to count yet.
      Cardinal Y = Lignes->ChercherParMatiereEtAlignement(LigneX.NumeroMatiere, ACible, LigneY);
      if (Y == 0) GetServiceAlignementMatierePrevisionnel(L)->Creer(LigneX.NumeroMatiere, ACible, Y);
      // The teachers wished on either side, and the needs wishing none on the larger side.
      TypeEnsembleCardinal Souhaites;
      // Does two things for one line: adds its wished teachers to the shared Souhaites and returns
      // how many needs wish for nobody. A need whose wished teacher no longer exists counts among
      // the latter, so the need itself is not lost.
      const auto SansSouhait = [&](Cardinal ALigne) {
        Cardinal Nombre = 0;
        for (const Cardinal N : Besoins->NumerosDeAlignementMatiere(ALigne)) {
          const Cardinal Souhaite = Besoins->GetArticle(N, gaNil)->FContenu.NumeroProfSouhaite;
          if (Professeurs->ArticleExiste(Souhaite))
            Souhaites.Ajouter(Souhaite);
          else
            ++Nombre;
        }
        return Nombre;
      };
      // Both lines must be counted before the next statement deletes the needs of Y, otherwise the
      // wishes of the target would vanish.
      const Cardinal DeX = SansSouhait(X), DeY = SansSouhait(Y);
      ServiceBesoins->SupprimerTableau(Besoins->NumerosDeAlignementMatiere(Y), OOT_AnnulerSiErreur);
      Cardinal Cree = 0;
      // Needs without a wish are not added up; the larger side wins. With one such need and
      // teacher 12 on the source, and two and teacher 15 on the target, this makes max(1, 2) = 2
      // open needs, then one each for 12 and 15, four in all.
      for (Cardinal K = 0; K < std::max(DeX, DeY); ++K) ServiceBesoins->Creer(Y, CoursCible, 0, Cree);
      for (const Cardinal W : Souhaites.GetTableau()) ServiceBesoins->Creer(Y, CoursCible, W, Cree);
      // Has to come before the source is deleted: the cascade of its lines sets the line number of
      // any service still attached to 0, which would take these services out of the merged
      // alignment.
      ServiceRecense<IServiceServicePrevisionnel>(L)->ModifierAlignementMatierePrevisionnelTableau(Services, Y,
                                                                                                 OOT_AnnulerSiErreur);
    }
    GetServiceCoursPrevisionnel(L)->Supprimer(CoursSource);
    // Takes the emptied lines with their old needs, and any course still tied to the source.
    Supprimer(ASource);
    // The level is computed after the services have moved, so that it takes account of those that
    // came from the source.
    GetServiceCoursPrevisionnel(L)->ModifierNiveau(
        CoursCible, BaseXiDor()->Requetes<TRequetesPrevisionnels>()->NiveauCommunDesServices(ACible));
    ModifierArticleExistant(FTable, ACible, [&](TypeAlignementPrevisionnel& A) {
      A.NumeroMatiere = AMatiere;
      A.Couleur = ACouleur;
    });
  });
}

// The sources are merged one after the other into the same target, so each merge starts from the
// result of the one before. With sources 5 and 6 and target 9, the needs of 6 are compared with
// those already rebuilt from 5 and 9.
TRef<IResultat> TServiceAlignementPrevisionnel::RegrouperTableauAvecCible(const TCardinalDynArray& ATableau,
                                                                          Cardinal ACible, Cardinal AMatiere,
                                                                          Cardinal ACouleur,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { RegrouperAvecCible(N, ACible, AMatiere, ACouleur); }, false);
}

// The lines go through their own service, whose cascade detaches the services and deletes the
// needs. The courses are then selected by alignment number, which covers the alignment's own
// course as well as others attached to it.
void TServiceAlignementPrevisionnel::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    TBaseXi* B = BaseXi();
    GetServiceAlignementMatierePrevisionnel(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiAlignementMatierePrevisionnel>(B)->NumerosDeAlignementPrev(N),
                           OOT_AnnulerSiErreur);
    GetServiceCoursPrevisionnel(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiCoursPrevisionnel>(B)->NumerosDeAlignementPrev(N), OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceAlignementPrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceAHE)
QV_SERVICE_LOCAL(TServiceAlignementMatierePrevisionnel)
QV_SERVICE_LOCAL(TServiceAlignementPrevisionnel)

}  // namespace qv
