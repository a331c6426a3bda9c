/*
 * Keeps a student's dossiers consistent with the elements inside them and the records those
 * elements cite. A dossier can be built from an existing record, in which case the dossier and its
 * first element are written in one transaction. Single-field changes pass through one shared
 * verified path, and the array versions repeat the single operations. Deletion works outwards from
 * the elements to the records that nothing else cites, calling the other services so that their
 * own rules apply.
 */
#include "school/services/life/ServiceDossier.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceDossier, TServicesBaseTransactionnel)

namespace {

// The day of an absolute place of the year grid; 0 without the places' queries.
TDateTime JourDePlace(TBaseXi* ABase, Cardinal APlace) {
  auto* Dor = dynamic_cast<TBaseXiDor*>(ABase);
  const TRequetesPlaces* Places = Dor ? Dor->Requetes<TRequetesPlaces>() : nullptr;
  // The fractional part of a TDateTime is the time of day, so floor leaves the date alone:
  // 45000.35 becomes 45000.
  return Places ? std::floor(Places->DateDePlace(static_cast<Integer>(APlace))) : TDateTime(0);
}

// The record ANumero of table TTable read, 0 refused (EExceptionArticleInexistant).
template <class TTable>
typename TTable::TEnregistrement LireExistant(TBaseXi* ABase, Cardinal ANumero) {
  auto* Table = TableDeBase<TTable>(ABase);
  TXi_::VerifierArticle(Table, ANumero, false);
  return Table->Lire(ANumero);
}

// The numbers ascending, each once.
TCardinalDynArray Tries(TCardinalDynArray ANumeros) {
  // std::unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes
  // 3, 7, 7 and then 3, 7.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace

TServiceDossier::TServiceDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDossier)) {
  // ANumeroElementDossier has no fixed table: the kind passed beside it decides which one it
  // belongs to, so the two parameters are declared together.
  DeclarerNumerosParGenre<TypeGenreElementDossier>(AListeProxies, IServiceDossier::IID, ABase,
                                                   {{u"CreerPourElementDeGenre", u"ANumeroElementDossier"}},
                                                   u"AGenreElementDossier");
}

void TServiceDossier::CreerSurModele(const TypeDossier& ADossier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ADossier);
}

void TServiceDossier::CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier,
                                              Cardinal ANumeroElementDossier, Cardinal ANumeroObjetDossier,
                                              Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    // The subject is read even for a punishment, which later replaces both it and the category. An
    // unknown subject or 0 is therefore refused for every kind, before anything is written.
    const TypeObjetDossier Objet = LireExistant<TXiObjetDossier>(BaseXi(), ANumeroObjetDossier);
    TypeDossier D;
    FTable->InitialiserContenu(D);
    D.NumeroObjetDossier = ANumeroObjetDossier;
    D.GenreCategorieDossier = Objet.GenreCategorieDossier;
    switch (AGenreElementDossier) {
      case GE_Punition: {
        const TypePunition P = LireExistant<TXiPunition>(BaseXi(), ANumeroElementDossier);
        // A punishment carries its own subject, so the category just taken from the given subject
        // no longer applies and is set explicitly.
        D.GenreCategorieDossier = CD_Comportement;
        D.NumeroEleve = P.NumeroEleve;
        D.NumeroObjetDossier = P.NumeroObjetDossier;
        D.DateDossier = P.DateDemande;
        break;
      }
      case GE_Sanction: {
        const TypeSanction S = LireExistant<TXiSanction>(BaseXi(), ANumeroElementDossier);
        D.NumeroEleve = S.NumeroEleve;
        D.DateDossier = S.DateDemande;
        break;
      }
      case GE_Absence: {
        const TypeAbsenceEleve A = LireExistant<TXiAbsenceEleve>(BaseXi(), ANumeroElementDossier);
        D.NumeroEleve = A.NumeroEleve;
        // An absence stores places in the year grid, not dates, so its first place is converted to
        // a day. Latenesses do the same with their single place.
        D.DateDossier = JourDePlace(BaseXi(), A.PlaceDebut);
        break;
      }
      case GE_Retard: {
        const TypeRetard R = LireExistant<TXiRetard>(BaseXi(), ANumeroElementDossier);
        D.NumeroEleve = R.NumeroEleve;
        D.DateDossier = JourDePlace(BaseXi(), R.Place);
        break;
      }
      case GE_Dispense: {
        const TypeDispense X = LireExistant<TXiDispense>(BaseXi(), ANumeroElementDossier);
        D.NumeroEleve = X.NumeroEleve;
        D.DateDossier = X.DateDebut;
        break;
      }
      case GE_Communication: {
        const TypeCommunication C = LireExistant<TXiCommunication>(BaseXi(), ANumeroElementDossier);
        D.NumeroEleve = C.NumeroEleve;
        D.DateDossier = C.Date;
        break;
      }
      // Raised inside the transaction and before the first write, so an unsupported kind creates
      // neither dossier nor element.
      default: throw Exception(u"Genre d'élément de dossier invalide");
    }
    // For the other kinds ANumeroProfesseur is ignored, and both fields keep their initial values.
    if (AGenreElementDossier == GE_Punition || AGenreElementDossier == GE_Sanction) {
      D.Deploye = true;
      D.NumeroProfesseur = ANumeroProfesseur;
    }
    D.PublicationWeb = false;
    // The dossier is created first because its element must carry the new number.
    ANumeroCree = FTable->Creer(D);
    TypeElementDossier E;
    TableDeBase<TXiElementDossier>(BaseXi())->InitialiserContenu(E);
    E.NumeroDossier = ANumeroCree;
    E.GenreElement = AGenreElementDossier;
    E.NumeroElement = ANumeroElementDossier;
    E.PublicationWeb = false;
    Cardinal Element = 0;
    // The element goes through its own service, within this transaction. Its number is received
    // because the call requires it, and is not passed on.
    ServiceRecense<IServiceElementDossier>(ListeProxies())->CreerSurModele(E, Element);
  });
}

void TServiceDossier::Modifier(Cardinal ANumeroDossier, const TypeDossier& ADossier) {
  ModifierSurModeleGardantIdent(FTable, ANumeroDossier, ADossier);
}

void TServiceDossier::ModifierPublicationWeb(Cardinal ANumeroDossier, Boolean AEstPublie,
                                             Boolean APublierLesElementsDuDossier) {
  // This uses the existing-record helper, not ChangerDossier, so publication doesn't go through
  // the verified path of the single-field changes below.
  ModifierArticleExistant(FTable, ANumeroDossier, [&](TypeDossier& D) { D.PublicationWeb = AEstPublie; });
  if (!APublierLesElementsDuDossier) return;
  const TCardinalDynArray Elements = TableDeBase<TXiElementDossier>(BaseXi())->GetListeElementsDeDossier(ANumeroDossier);
  // The elements take the same value as the dossier, so withdrawing a dossier with this option
  // withdraws its elements too.
  ServiceRecense<IServiceElementDossier>(ListeProxies())
      ->ModifierPublicationWebTableau(Elements, AEstPublie, OOT_ContinuerSiErreur);
}

// Shared path of the single-field setters: each passes a closure that sets one field, and the
// verified helper decides whether it may run. The template is private and its callers are all
// here, so its body can stay out of the header.
template <class TChanger>
void TServiceDossier::ChangerDossier(Cardinal ANumeroDossier, TChanger&& AChanger) {
  ModifierArticleVerifie(FTable, ANumeroDossier, AChanger);
}

void TServiceDossier::ModifierObjetDossier(Cardinal ANumeroDossier, Cardinal ANumeroObjetDossier) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroObjetDossier = ANumeroObjetDossier; });
}
TRef<IResultat> TServiceDossier::ModifierObjetDossierTableau(const TCardinalDynArray& ATableauDossiers,
                                                             Cardinal ANumeroObjetDossier,
                                                             TypeOptionOperationTableau AOption) {
  // The helper receives the single setter as a member pointer, so each dossier of the array gets
  // the same check as one changed alone.
  return ModifierTableauPar(this, FTable, ATableauDossiers, &TServiceDossier::ModifierObjetDossier,
                            ANumeroObjetDossier, AOption);
}
void TServiceDossier::ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroPersonnel = ANumeroPersonnel; });
}
void TServiceDossier::ModifierProfesseur(Cardinal ANumeroDossier, Cardinal ANumeroProfesseur) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroProfesseur = ANumeroProfesseur; });
}
void TServiceDossier::ModifierLieu(Cardinal ANumeroDossier, Cardinal ANumeroLieuDossier) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroLieuDossier = ANumeroLieuDossier; });
}
void TServiceDossier::ModifierVictime(Cardinal ANumeroDossier, Cardinal ANumeroVictime) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroVictime = ANumeroVictime; });
}
void TServiceDossier::ModifierTemoin(Cardinal ANumeroDossier, Cardinal ANumeroTemoin) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.NumeroTemoin = ANumeroTemoin; });
}
void TServiceDossier::ModifierDeploye(Cardinal ANumeroDossier, Boolean ADeploye) {
  ChangerDossier(ANumeroDossier, [&](TypeDossier& D) { D.Deploye = ADeploye; });
}
TRef<IResultat> TServiceDossier::ModifierDeployeTableau(const TCardinalDynArray& ATableauDossiers, Boolean ADeploye,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauDossiers, &TServiceDossier::ModifierDeploye, ADeploye, AOption);
}

void TServiceDossier::Supprimer(Cardinal ANumeroDossier) {
  auto* Elements = TableDeBase<TXiElementDossier>(BaseXi());
  // The closure first sorts the elements and their records into lists, then deletes. The order
  // matters: the test for a record cited once counts elements, and deleting during the loop would
  // change those counts.
  const auto LCascade = [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    TCardinalDynArray ADetruire, Punitions, Sanctions, Communications;
    for (const Cardinal N : Elements->GetListeElementsDeDossier(ANumeroDossier)) {
      TypeElementDossier E;
      // An element that can't be read is skipped here, because its kind and number are unknown;
      // the second reading of the list below picks it up if it is still there.
      if (!Elements->LireArticle(N, E)) continue;
      ADetruire.push_back(N);
      // A count of 1 means this element is the only citation. If punishment 12 is cited by one
      // element in dossier 4 and one in dossier 5, deleting 4 finds 2 and keeps it; deleting 5
      // afterwards finds 1 and may remove it. A number of 0 cites no record.
      if (E.NumeroElement == 0 || Elements->GetListeElementsDe(E.NumeroElement, E.GenreElement).size() != 1) continue;
      // Kinds without a branch here, such as absences, lose their element but keep their record. A
      // punishment has a stricter test than the other two: AvecObjetDossier, not mere existence.
      if (E.GenreElement == GE_Punition && TableDeBase<TXiPunition>(BaseXi())->AvecObjetDossier(E.NumeroElement))
        Punitions.push_back(E.NumeroElement);
      else if (E.GenreElement == GE_Sanction && TableDeBase<TXiSanction>(BaseXi())->ArticleExiste(E.NumeroElement))
        Sanctions.push_back(E.NumeroElement);
      else if (E.GenreElement == GE_Communication &&
               TableDeBase<TXiCommunication>(BaseXi())->ArticleExiste(E.NumeroElement))
        Communications.push_back(E.NumeroElement);
    }
    // The elements go before the records they cite, so those records are no longer cited by this
    // dossier when their services delete them. Every call in this cascade uses
    // OOT_AnnulerSiErreur, unlike the yearly purge, which continues past errors.
    if (!ADetruire.empty()) ServiceRecense<IServiceElementDossier>(S)->SupprimerTableau(ADetruire, OOT_AnnulerSiErreur);
    if (!Punitions.empty()) ServiceRecense<IServicePunition>(S)->SupprimerTableau(Tries(Punitions), OOT_AnnulerSiErreur);
    if (!Sanctions.empty()) ServiceRecense<IServiceSanction>(S)->SupprimerTableau(Tries(Sanctions), OOT_AnnulerSiErreur);
    if (!Communications.empty())
      ServiceRecense<IServiceCommunication>(S)->SupprimerTableau(Tries(Communications), OOT_AnnulerSiErreur);
    // Read again instead of reusing the first list, since most elements should be gone by now and
    // the other services have run in between.
    const TCardinalDynArray Restants = Elements->GetListeElementsDeDossier(ANumeroDossier);
    if (!Restants.empty()) ServiceRecense<IServiceElementDossier>(S)->SupprimerTableau(Restants, OOT_AnnulerSiErreur);
  };
  // By reference: the closure is not copied to the heap.
  SupprimerArticleAvecCascade(this, FTable, ANumeroDossier, false, std::cref(LCascade));
}

TRef<IResultat> TServiceDossier::SupprimerTableau(const TCardinalDynArray& ATableauDossiers,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauDossiers, AOption, [this](Cardinal N) { Supprimer(N); });
}

void TServiceDossier::SupprimerDossiersComportementDePlusDUnAn() {
  const TCardinalDynArray Anciens = FTable->GetListeDossiersComportementDePlusDUnAn();
  // Each dossier goes through Supprimer with its full cascade, and one that fails does not hold
  // back the rest.
  if (!Anciens.empty()) SupprimerTableau(Anciens, OOT_ContinuerSiErreur);
}

QV_SERVICE_LOCAL(TServiceDossier)

}  // namespace qv
