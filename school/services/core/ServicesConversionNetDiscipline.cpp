// The conversion services of discipline that the built-in articles' managers and the older
// executions call: the natures, the postponements and the dossiers' actors, places and subjects
// through their services when the base's list holds them, the tables' checked operations otherwise.
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ReportPunition.h"

namespace qv {

// The label and the kind are the two values that reach either route: whatever else ANature carries
// is left out, and a caller who wants another field set has to change the record afterwards.
Cardinal TServicesConversionNetServices::CreerNaturePunition(TBaseXi* ABase, const TypeNaturePunition& ANature) {
  return CreerParService<IServiceNaturePunition>(
      ABase, [&](IServiceNaturePunition& S, Cardinal& N) { S.Creer(ANature.Libelle, ANature.GenrePunition, N); },
      [&] {
        return CreerDansTable<TXiNaturePunition>(ABase, [&](TypeNaturePunition& N) {
          // N is the record being filled here, whereas in the service's lambda above N is the
          // output number.
          N.Libelle = ANature.Libelle;
          N.GenrePunition = ANature.GenrePunition;
        });
      });
}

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

// The dossiers' actors, places and subjects through their services when the base's list holds
// them (the record as given, its ident kept on a change), else the tables' checked operations.
Cardinal TServicesConversionNetServices::CreerActeurDossier(TBaseXi* ABase, const TypeActeurDossier& AActeur) {
  // Declared in the condition, the TRef both tests for the service and holds it for the whole
  // block. The table route below is reached when it is null.
  if (const TRef<IServiceActeurDossier> S = ServiceDeLaBase<IServiceActeurDossier>(ABase)) {
    Cardinal N = 0;
    S->Creer(AActeur, N);
    return N;
  }
  return CreerDansTable<TXiActeurDossier>(ABase, [&](TypeActeurDossier& A) { A = AActeur; });
}

void TServicesConversionNetServices::ModifierActeurDossier(TBaseXi* ABase, Cardinal ANumero,
                                                           const TypeActeurDossier& AActeur) {
  if (const TRef<IServiceActeurDossier> S = ServiceDeLaBase<IServiceActeurDossier>(ABase))
    return S->Modifier(ANumero, AActeur);
  // Copying two named fields instead of the whole record is what keeps the stored ident. A field
  // added to the type has to be named here as well to be changed on this route.
  ModifierDansTable<TXiActeurDossier>(ABase, ANumero, [&](TypeActeurDossier& A) {
    A.OrigineCreation = AActeur.OrigineCreation;
    A.Nom = AActeur.Nom;
  });
}

Cardinal TServicesConversionNetServices::CreerLieuDossier(TBaseXi* ABase, const TypeLieuDossier& ALieu) {
  if (const TRef<IServiceLieuDossier> S = ServiceDeLaBase<IServiceLieuDossier>(ABase)) {
    Cardinal N = 0;
    S->CreerSurModele(ALieu, N);
    return N;
  }
  return CreerDansTable<TXiLieuDossier>(ABase, [&](TypeLieuDossier& L) { L = ALieu; });
}

void TServicesConversionNetServices::ModifierLieuDossier(TBaseXi* ABase, Cardinal ANumero, const TypeLieuDossier& ALieu) {
  if (const TRef<IServiceLieuDossier> S = ServiceDeLaBase<IServiceLieuDossier>(ABase))
    return S->ModifierSurModele(ANumero, ALieu);
  // As for the actors, the fields are copied by name and Ident is left out, so the record keeps
  // its own whatever the model holds.
  ModifierDansTable<TXiLieuDossier>(ABase, ANumero, [&](TypeLieuDossier& L) {
    L.OrigineCreation = ALieu.OrigineCreation;
    L.GenreLieu = ALieu.GenreLieu;
    L.Nom = ALieu.Nom;
  });
}

Cardinal TServicesConversionNetServices::CreerObjetDossier(TBaseXi* ABase, const TypeObjetDossier& AObjet) {
  if (const TRef<IServiceObjetDossier> S = ServiceDeLaBase<IServiceObjetDossier>(ABase)) {
    Cardinal N = 0;
    S->Creer(AObjet, N);
    return N;
  }
  return CreerDansTable<TXiObjetDossier>(ABase, [&](TypeObjetDossier& O) { O = AObjet; });
}

void TServicesConversionNetServices::ModifierObjetDossier(TBaseXi* ABase, Cardinal ANumero,
                                                          const TypeObjetDossier& AObjet) {
  // The letters' subject, which no client may change, is rewritten by the load's own routine on
  // its table.
  const TRef<IServiceObjetDossier> S = ServiceDeLaBase<IServiceObjetDossier>(ABase);
  // The service is used when it exists and the table says that the record may be changed; with no
  // service, the && stops before the table is asked. A subject that may not be changed goes to the
  // table route even though the service is there.
  if (S && TableDeBase<TXiObjetDossier>(ABase)->EstModifiable(ANumero)) return S->Modifier(ANumero, AObjet);
  ModifierDansTable<TXiObjetDossier>(ABase, ANumero, [&](TypeObjetDossier& O) {
    // The whole record is overwritten next, so its ident is saved first and put back last. Without
    // this, a subject stored with ident 12 would take the 0 of a model whose ident was not filled.
    // The actors and places get the same result by leaving Ident out of the copied fields.
    const Cardinal Ident = O.Ident;
    O = AObjet;
    O.Ident = Ident;
  });
}

Cardinal TServicesConversionNetServices::CreerReportPunition(TBaseXi* ABase, TDateTime ADateReport) {
  return CreerParService<IServiceReportPunition>(
      ABase, [&](IServiceReportPunition& S, Cardinal& N) { S.Creer(ADateReport, N); },
      [&] { return CreerDansTable<TXiReportPunition>(ABase, [&](TypeReportPunition& R) { R.DateReport = ADateReport; }); });
}

}  // namespace qv
