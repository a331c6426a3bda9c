/*
 * Carries out the imports' writes to the school-life tables: services are reached through guarded
 * calls, and the outcome comes back as a bool, a count or a record number, 0 standing for none.
 * Lookups read the tables of the base given by BaseXiDorAppelsGardes() directly. Some creations
 * leave the new record current in its table, and the modifications of the current record then work
 * from that position. Replacing an absence takes several calls: the old records' follow-ups are
 * gathered into a list while the old records are removed, and RattacherSuivis then recreates them
 * under the number of the new record.
 */
#include "imports/bases/viescolaire/VltImportAbsence.h"

#include "services/ServicesBase.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceMedia.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/life/ServiceDispense.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

namespace qv {

namespace {

// A creation answering a result: no error, and the new number made current in the table T.
template <class T, class I, class F>
bool AppelGardeResultatCourant(TGetterService<I> AGetter, F&& AOperation) {
  // True needs four things in turn: a service, a result without error, a current-record manager
  // for the table, and a successful move to the new number. It suits services whose Creer returns
  // a result; those whose Creer returns nothing go through AppelGarde or AppelGardeCreation
  // instead.
  return AppelGardeDansNiveau(
      [&](TBaseXiDor& ABase) -> bool {
        const TRef<I> S = AGetter(ABase.Services());
        if (!S) return false;
        Cardinal Cree = 0;
        if (!ResultatSansErreur(AOperation(*S, Cree))) return false;
        TGestionCourant_* Courant = ABase.Table<T>()->GetGestionCourant();
        return Courant && Courant->Acceder(Cree);
      },
      true);
}

// The number of the table's current record; 0 when none.
template <class T>
Cardinal NumeroCourant() {
  // With no base or no current-record manager the answer is 0 too, so callers have a single value
  // to test before they modify anything.
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  TGestionCourant_* Courant = Base->Table<T>()->GetGestionCourant();
  return Courant ? Courant->NumeroArticleCourant() : 0;
}

// The follow-ups of an element, read whole.
TypeListeSuivis SuivisDElement(TBaseXiDor& ABase, Cardinal ANumeroElement, TypeGenreAbsenceRetard AGenre) {
  // The records are gathered into a list of their own, so they can still be used once the element
  // they belong to has been deleted. AGenre is needed beside the number, because absences,
  // boarding absences and meal absences are numbered in separate tables and the same number may
  // occur in each.
  TypeListeSuivis Suivis;
  TXiSuiviAbsenceRetard& Table = *ABase.Table<TXiSuiviAbsenceRetard>();
  for (Cardinal N : Table.GetListeSuivisDElement(ANumeroElement, AGenre)) Suivis.push_back(Table.Lire(N));
  return Suivis;
}

}  // namespace

// Makes the letter type with this label current and answers whether it did. When none is found the
// current record is left where it was.
bool ChercherLettreTypeParLibelle(const String& ALibelle) {
  try {
    TBaseXiDor* Base = BaseXiDorAppelsGardes();
    if (!Base) return false;
    TXiLettreType& Table = *Base->Table<TXiLettreType>();
    TypeLettreTypeCP Cle;
    // The key record is initialised before its label is set, so that the lookup does not start
    // from unset fields.
    Table.InitialiserContenu(Cle);
    Cle.Libelle = ALibelle;
    const Cardinal N = Table.GetNumeroParLibelle(Cle);
    // The label found is compared again with the one asked for, so a record that the lookup
    // returns under a different label counts as not found.
    if (N == 0 || Table.Lire(N).Libelle != ALibelle) return false;
    TGestionCourant_* Courant = Table.GetGestionCourant();
    return Courant && Courant->Acceder(N);
  } catch (...) {
    // An exception while reading the table becomes a plain "not found", so it does not reach the
    // caller.
    return false;
  }
}

bool CreerDispense(Cardinal ANumeroEleve, Cardinal ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
                   const String& ACommentaire, Cardinal& ANumeroCree) {
  // The out number is cleared first and filled from a local only after a successful guarded call.
  // A caller that gets false therefore reads 0, even if the service had set a number before
  // failing. CreerMedia, CreerMotifAbsenceEleve and CreerMotifRetard keep the same rule.
  ANumeroCree = 0;
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(&GetServiceDispense, [&](IServiceDispense& S) {
    S.Creer(ANumeroEleve, ANumeroMatiere, ADateDebut, ADateFin, ACommentaire, Cree);
  });
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool SupprimerTableauDispense(const TCardinalDynArray& ATableauDispenses) {
  return AppelGardeTableau(&GetServiceDispense, ATableauDispenses,
                           [](IServiceDispense& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             // The option O is supplied by AppelGardeTableau, not by the caller,
                             // and the service's result is handed back to it.
                             return S.SupprimerTableau(A, O);
                           });
}

bool CreerLettreTypeCourant(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                            TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                            TypeCategorieMessage ACategorie, Cardinal AIdentLettreTypeSuivante,
                            Cardinal ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                            TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                            bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                            TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  // The service's Creer returns a result here, so a refusal reported without an exception also
  // gives false. AStreamFichier is only passed on; this function neither reads nor frees it.
  return AppelGardeResultatCourant<TXiLettreType>(&GetServiceLettreType, [&](IServiceLettreType& S, Cardinal& N) {
    return S.Creer(ANomFichier, AStreamFichier, AOrigineCreation, ALibelle, ACategorie, AIdentLettreTypeSuivante,
                   ADelaiLettreTypeSuivante, ADateCreation, AGenreDestinataire, AGenreCible, AProposeeParDefaut,
                   AProduitsUtilisateurs, AOptionsVisibilite, N);
  });
}

bool ModifierIdentLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal AIdentLettreTypeSuivante) {
  // AppelGardeResultat is used because the service reports through its return value, which
  // AppelGarde's callbacks here do not pass on.
  return AppelGardeResultat(&GetServiceLettreType, [&](IServiceLettreType& S) {
    return S.ModifierIdentLettreTypeSuivante(ANumeroLettreType, AIdentLettreTypeSuivante);
  });
}

bool ModifierDelaiLettreTypeSuivante(Cardinal ANumeroLettreType, Cardinal ADelaiLettreTypeSuivante) {
  return AppelGardeResultat(&GetServiceLettreType, [&](IServiceLettreType& S) {
    return S.ModifierDelaiLettreTypeSuivante(ANumeroLettreType, ADelaiLettreTypeSuivante);
  });
}

bool CreerMediaCourant(const String& ACode, const String& ALibelle, bool AEnvoi) {
  return AppelGardeCreation<TXiMedia>(&GetServiceMedia,
                                      [&](IServiceMedia& S, Cardinal& N) { S.Creer(ACode, ALibelle, AEnvoi, N); });
}

bool CreerMedia(const String& ACode, const String& ALibelle, bool AEnvoi, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(&GetServiceMedia, [&](IServiceMedia& S) { S.Creer(ACode, ALibelle, AEnvoi, Cree); });
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool CreerMotifAbsenceEleveCourant(const String& ALibelle) {
  return AppelGardeCreation<TXiMotifAbsenceEleve>(
      &GetServiceMotifAbsenceEleve, [&](IServiceMotifAbsenceEleve& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

bool CreerMotifAbsenceEleve(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal Cree = 0;
  const bool Fait =
      AppelGarde(&GetServiceMotifAbsenceEleve, [&](IServiceMotifAbsenceEleve& S) { S.Creer(ALibelle, Cree); });
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool ModifierMotifAbsenceEleve(Cardinal ANumeroMotif, const TypeMotifAbsenceEleve& AMotif) {
  return AppelGarde(&GetServiceMotifAbsenceEleve,
                    [&](IServiceMotifAbsenceEleve& S) { S.Modifier(ANumeroMotif, AMotif); });
}

bool ModifierMotifAbsenceEleveCourant(const TypeMotifAbsenceEleve& AMotif) {
  // With no current reason nothing is modified and the answer is false. The current record has to
  // be set beforehand, for instance by CreerMotifAbsenceEleveCourant.
  const Cardinal N = NumeroCourant<TXiMotifAbsenceEleve>();
  return N != 0 && ModifierMotifAbsenceEleve(N, AMotif);
}

bool CreerMotifRetardCourant(const String& ALibelle) {
  return AppelGardeCreation<TXiMotifRetard>(&GetServiceMotifRetard,
                                            [&](IServiceMotifRetard& S, Cardinal& N) { S.Creer(ALibelle, N); });
}

bool CreerMotifRetard(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(&GetServiceMotifRetard, [&](IServiceMotifRetard& S) { S.Creer(ALibelle, Cree); });
  if (Fait) ANumeroCree = Cree;
  return Fait;
}

bool ModifierMotifRetard(Cardinal ANumeroMotif, const TypeMotifRetard& AMotif) {
  return AppelGarde(&GetServiceMotifRetard, [&](IServiceMotifRetard& S) { S.Modifier(ANumeroMotif, AMotif); });
}

bool ModifierMotifRetardCourant(const TypeMotifRetard& AMotif) {
  // Same rule as for absence reasons: number 0 means no current record, and the service is not
  // called.
  const Cardinal N = NumeroCourant<TXiMotifRetard>();
  return N != 0 && ModifierMotifRetard(N, AMotif);
}

bool CreerSMSTypeCourant(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                         TypeCategorieMessage ACategorie, const String& ALibelle, const String& ATexte,
                         TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  return AppelGardeResultatCourant<TXiSMSType>(&GetServiceSMSType, [&](IServiceSMSType& S, Cardinal& N) {
    return S.Creer(AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AProduitsUtilisateurs,
                   AOptionsVisibilite, N);
  });
}

// Deletes the student's absences that share at least one place with the range and counts those
// really deleted; a deletion that fails is left out of the count and the loop goes on.
Integer SupprimerAbsencesChevauchantes(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || ANumeroEleve == 0) return 0;
  TXiAbsenceEleve& Table = *Base->Table<TXiAbsenceEleve>();
  Integer Supprimees = 0;
  for (Cardinal N : Table.GetListeAbsencesDEleve(ANumeroEleve)) {
    const TypeAbsenceEleve& A = Table.Lire(N);
    // Both bounds are inclusive. For a range 10 to 20, an absence 20 to 25 is deleted and one 21
    // to 25 is kept. An open absence, whose PlaceFin is 0xFFFFFFFF, overlaps any range that ends
    // at or after its start.
    if (A.PlaceDebut > APlaceFin || A.PlaceFin < APlaceDebut) continue;
    if (AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.Supprimer(N); })) ++Supprimees;
  }
  return Supprimees;
}

// Creates the absence in place of those it overlaps and returns its number, or 0 when nothing was
// created. Follow-ups are appended to ASuivis without clearing it, and before the creation is
// tried, so the list is to be attached only when the number returned is not 0.
Cardinal CreerAbsenceEnRemplacement(const TypeAbsenceEleve& AAbsence, TypeListeSuivis& ASuivis) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  TXiAbsenceEleve& Table = *Base->Table<TXiAbsenceEleve>();
  for (Cardinal N : Table.GetListeAbsencesDEleve(AAbsence.NumeroEleve))
    if (Table.Lire(N).PlaceDebut == AAbsence.PlaceDebut) {
      const TypeListeSuivis Suivis = SuivisDElement(*Base, N, GAR_Absence);
      ASuivis.insert(ASuivis.end(), Suivis.begin(), Suivis.end());
    }
  TypeAbsenceEleve A = AAbsence;
  // The copy goes to the service without the Ident of the record received, which may belong to
  // another absence.
  A.Ident = 0;
  Cardinal Cree = 0;
  // The overlapping absences give way to the new one only when it is made: a creation the service
  // refuses leaves them, and their follow-ups, as they were.
  if (!DansTransactionSi(Base, [&] {
        SupprimerAbsencesChevauchantes(AAbsence.NumeroEleve, AAbsence.PlaceDebut, AAbsence.PlaceFin);
        // A call that succeeds but gives no number counts as a refusal too, so the deletions above
        // are undone in that case as well.
        return AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.Creer(A, false, Cree); }) &&
               Cree != 0;
      }))
    return 0;
  // Without a reason, the absence takes the letter and SMS types of the record received. They are
  // set on the record as read back after the creation, so whatever else the service stored is
  // kept. The outcome of this step does not change the number returned.
  if (A.NumeroMotif == 0) {
    TypeAbsenceEleve Lue = Table.Lire(Cree);
    Lue.NumeroLettreType = A.NumeroLettreType;
    Lue.NumeroSMSType = A.NumeroSMSType;
    Lue.DateEcheance = A.NumeroLettreType != 0 ? 1.0 : 0;
    AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.Modifier(Cree, Lue); });
  }
  return Cree;
}

// Merges the overlapping boarding absences into AAbsence, which grows to cover them. Nothing is
// created here: the caller creates the widened absence, then attaches ASuivis to it.
void ElargirAbsenceInternat(TypeAbsenceInternat& AAbsence, TypeListeSuivis& ASuivis) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || AAbsence.NumeroEleve == 0) return;
  TXiAbsenceInternat& Table = *Base->Table<TXiAbsenceInternat>();
  for (Cardinal N : Table.GetListeAbsencesInternatDEleve(AAbsence.NumeroEleve)) {
    // The loop deletes records while it walks the list, so a number is checked before it is read.
    if (!Table.ArticleExiste(N)) continue;
    const TypeAbsenceInternat Existante = Table.Lire(N);
    // The test uses the dates as widened so far. With days 10 to 12, an existing 11 to 15 extends
    // the absence to 10 to 15, and a later 14 to 18 in the list then overlaps and extends it to 10
    // to 18.
    if (Existante.DateDebut > AAbsence.DateFin || Existante.DateFin < AAbsence.DateDebut) continue;
    TypeListeSuivis Suivis = SuivisDElement(*Base, N, GAR_AbsenceInternat);
    // The follow-ups were read just before, since their element disappears here. If the deletion
    // fails, the existing absence stays and neither its dates nor its follow-ups are taken over.
    if (!AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) { S.Supprimer(N); })) continue;
    if (Existante.DateFin >= AAbsence.DateFin) AAbsence.DateFin = Existante.DateFin;
    if (Existante.DateDebut <= AAbsence.DateDebut) AAbsence.DateDebut = Existante.DateDebut;
    ASuivis.insert(ASuivis.end(), Suivis.begin(), Suivis.end());
  }
}

// Removes the student's meal absence of the same DateRepas and hands over its follow-ups; creating
// the new one is left to the caller. When there is none, or its deletion fails, ASuivis is
// unchanged.
void RemplacerAbsenceRepas(const TypeAbsenceRepas& AAbsence, TypeListeSuivis& ASuivis) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base || AAbsence.NumeroEleve == 0) return;
  const Cardinal N = Base->Table<TXiAbsenceRepas>()->GetNumeroAbsenceRepas(AAbsence.NumeroEleve, AAbsence.DateRepas);
  if (N == 0) return;
  TypeListeSuivis Suivis = SuivisDElement(*Base, N, GAR_AbsenceRepas);
  if (!AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) { S.Supprimer(N); })) return;
  ASuivis.insert(ASuivis.end(), Suivis.begin(), Suivis.end());
}

Integer RattacherSuivis(Cardinal ANumeroElement, const TypeListeSuivis& ASuivis) {
  Integer Crees = 0;
  // Each follow-up is copied, so the caller's list keeps its original element numbers. A creation
  // that fails is skipped, and a result smaller than the list's size tells that some were not
  // attached.
  for (TypeSuiviAbsenceRetard Suivi : ASuivis) {
    Suivi.NumeroElement = ANumeroElement;
    if (AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& S) {
          Cardinal Cree = 0;
          S.Creer(Suivi, Cree);
        }))
      ++Crees;
  }
  return Crees;
}

}  // namespace qv
