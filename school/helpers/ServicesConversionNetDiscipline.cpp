// The conversion services of discipline that the built-in articles' managers and the older
// executions call: the tables' checked operations until the natures', actors', places',
// subjects' and postponements' services are built.
#include "school/helpers/ServicesConversionNetServices.h"
#include "school/services/followup/I_ServiceReportPunition.h"
#include "school/services/followup/ServiceNaturePunition.interface.h"
#include "school/services/followup/ServiceNatureSanction.interface.h"
#include "school/tables/assessment/TableDor_ActeurDossier.h"
#include "school/tables/assessment/TableDor_LieuDossier.h"
#include "school/tables/assessment/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_NatureSanction.h"
#include "school/tables/assessment/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"

namespace qv {

// The two callbacks are two routes to the same row: the first goes through the service, which
// hands the number back in N, the second writes the table directly and returns it. Both pass on
// the label and the kind alone, so anything else in ANature is dropped, and a field added to one
// route must be added to the other.
Cardinal TServicesConversionNetServices::CreerNaturePunition(TBaseXi* ABase, const TypeNaturePunition& ANature) {
  return CreerParService<IServiceNaturePunition>(
      ABase, [&](IServiceNaturePunition& S, Cardinal& N) { S.Creer(ANature.Libelle, ANature.GenrePunition, N); },
      [&] {
        return CreerDansTable<TXiNaturePunition>(ABase, [&](TypeNaturePunition& N) {
          N.Libelle = ANature.Libelle;
          N.GenrePunition = ANature.GenrePunition;
        });
      });
}

// The same two routes as for CreerNaturePunition, with the sanction's kind; they must stay in
// step.
Cardinal TServicesConversionNetServices::CreerNatureSanction(TBaseXi* ABase, const TypeNatureSanction& ANature) {
  return CreerParService<IServiceNatureSanction>(
      ABase, [&](IServiceNatureSanction& S, Cardinal& N) { S.Creer(ANature.Libelle, ANature.GenreSanction, N); },
      [&] {
        return CreerDansTable<TXiNatureSanction>(ABase, [&](TypeNatureSanction& N) {
          N.Libelle = ANature.Libelle;
          N.GenreSanction = ANature.GenreSanction;
        });
      });
}

// The record is copied whole, whereas ModifierActeurDossier copies chosen fields.
Cardinal TServicesConversionNetServices::CreerActeurDossier(TBaseXi* ABase, const TypeActeurDossier& AActeur) {
  return CreerDansTable<TXiActeurDossier>(ABase, [&](TypeActeurDossier& A) { A = AActeur; });
}

void TServicesConversionNetServices::ModifierActeurDossier(TBaseXi* ABase, Cardinal ANumero,
                                                           const TypeActeurDossier& AActeur) {
  // Only the origin and the name are replaced; the stored record's other fields survive, whatever
  // AActeur holds in them.
  ModifierDansTable<TXiActeurDossier>(ABase, ANumero, [&](TypeActeurDossier& A) {
    A.OrigineCreation = AActeur.OrigineCreation;
    A.Nom = AActeur.Nom;
  });
}

Cardinal TServicesConversionNetServices::CreerLieuDossier(TBaseXi* ABase, const TypeLieuDossier& ALieu) {
  return CreerDansTable<TXiLieuDossier>(ABase, [&](TypeLieuDossier& L) { L = ALieu; });
}

void TServicesConversionNetServices::ModifierLieuDossier(TBaseXi* ABase, Cardinal ANumero, const TypeLieuDossier& ALieu) {
  // Field by field: a field added to TypeLieuDossier would be taken by CreerLieuDossier's whole
  // copy, but not here until it is listed.
  ModifierDansTable<TXiLieuDossier>(ABase, ANumero, [&](TypeLieuDossier& L) {
    L.OrigineCreation = ALieu.OrigineCreation;
    L.GenreLieu = ALieu.GenreLieu;
    L.Nom = ALieu.Nom;
  });
}

Cardinal TServicesConversionNetServices::CreerObjetDossier(TBaseXi* ABase, const TypeObjetDossier& AObjet) {
  return CreerDansTable<TXiObjetDossier>(ABase, [&](TypeObjetDossier& O) { O = AObjet; });
}

void TServicesConversionNetServices::ModifierObjetDossier(TBaseXi* ABase, Cardinal ANumero,
                                                          const TypeObjetDossier& AObjet) {
  ModifierDansTable<TXiObjetDossier>(ABase, ANumero, [&](TypeObjetDossier& O) {
    // The whole assignment below would overwrite the stored identifier, so it is saved first and
    // put back after. With 12 stored and 0 in AObjet, the record passes through 0 and ends at 12,
    // with all its other fields taken from AObjet.
    const Cardinal Ident = O.Ident;
    O = AObjet;
    O.Ident = Ident;
  });
}

// The date is all that either route, service or table, receives.
Cardinal TServicesConversionNetServices::CreerReportPunition(TBaseXi* ABase, TDateTime ADateReport) {
  return CreerParService<IServiceReportPunition>(
      ABase, [&](IServiceReportPunition& S, Cardinal& N) { S.Creer(ADateReport, N); },
      [&] { return CreerDansTable<TXiReportPunition>(ABase, [&](TypeReportPunition& R) { R.DateReport = ADateReport; }); });
}

}  // namespace qv
