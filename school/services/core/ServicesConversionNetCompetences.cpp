// The conversion services of the competence framework that the reference file's import calls:
// the framework's services when the base's list holds them (the tables' checked operations
// otherwise, as for a base read without its services), and the load-time deletions, each
// journalled after a copy of the file as read.
#include <limits>

#include "core/base/Exception.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetXi.h"

namespace qv {

namespace {

// The stored base ABase is read from (its table's persistence); the current base when none.
TNetBase* NetBaseDe(TXiClientServeur_& ATable) {
  // dynamic_cast on a pointer gives null both for a null persistence and for one of another class,
  // so a table with no TNetXi behind it falls through to the current base instead of failing here.
  // The second cast treats the infos object in the same way.
  if (auto* Net = dynamic_cast<TNetXi*>(ATable.GetPersistance().get()))
    if (auto* Base = dynamic_cast<TNetBase*>(Net->GetInfosNetBase())) return Base;
  // This fallback no longer depends on ATable: it takes the base whose number is current at the
  // moment of the call. SupprimerApresChargement tests the pointer it gets before reading a
  // version through it.
  return GetListeBases().GetNetBase(GetNumeroBaseCourante());
}

// Deletes one record in three ordered steps: prepare, journal, remove. It returns false with the
// table untouched when the preparation refuses, and true once Supprimer has returned; an exception
// from a step goes through to the caller. No service is consulted, unlike the creations and
// changes below: the removal is made directly on the table.
template <class TTable>
bool SupprimerApresChargement(TBaseXi* ABase, const String& ANomStocke, Cardinal ANumero, const String& ARaison) {
  TTable& Table = TableDeLaBase<TTable>(ABase);
  TNetBase* NetBase = NetBaseDe(Table);
  // The conditional keeps GetVersionOrigine from being called through a null pointer. A null
  // NetBase is still passed on, with a value-initialised version beside it, so what to do without
  // a stored base is decided by PreparerSuppressionsApresChargement.
  if (!PreparerSuppressionsApresChargement(NetBase, NetBase ? NetBase->GetVersionOrigine() : TypeVersion{}, ANomStocke))
    return false;
  // The ident is looked up from the number while the record is still in the table, so this call
  // must stay above the removal.
  JournaliserSuppressionApresChargement(ANomStocke, Table.IdentDeNumeroExistant(ANumero), ARaison);
  Table.Supprimer(ANumero);
  return true;
}

// The base's service I when its list holds one: AAppel(service) and true; false otherwise.
template <class I, class FAppel>
bool ParService(TBaseXi* ABase, FAppel&& AAppel) {
  // The local TRef lives until AAppel has returned. The result true says that a service was found,
  // and callers then skip their table route; it says nothing of what the service's operation
  // answered.
  const TRef<I> Service = ServiceDeLaBase<I>(ABase);
  if (!Service) return false;
  AAppel(*Service.get());
  return true;
}

// A record created by the service's CreerSurModele, else by the table.
template <class I, class TTable, class TRecord>
Cardinal CreerSurModeleParService(TBaseXi* ABase, const TRecord& AModele) {
  return CreerParService<I>(
      ABase, [&](I& S, Cardinal& N) { S.CreerSurModele(AModele, N); },
      [&] { return CreerDansTable<TTable>(ABase, [&](TRecord& R) { R = AModele; }); });
}

}  // namespace

Cardinal TServicesConversionNetServices::CreerPalier(TBaseXi* ABase, const TypePalier& APalier) {
  return CreerSurModeleParService<IServicePalier, TXiPalier>(ABase, APalier);
}

// On the table route the model replaces the whole record, Ordre included. A caller who means to
// change one field has to start from the record's present content.
void TServicesConversionNetServices::ModifierPalier(TBaseXi* ABase, Cardinal ANumero, const TypePalier& APalier) {
  if (ParService<IServicePalier>(ABase, [&](IServicePalier& S) { S.Modifier(ANumero, APalier); })) return;
  ModifierDansTable<TXiPalier>(ABase, ANumero, [&](TypePalier& P) { P = APalier; });
}

// The orders are unique: the first stage waits on an order below every other.
void TServicesConversionNetServices::EchangerOrdrePaliers(TBaseXi* ABase, Cardinal ANumero1, Cardinal ANumero2) {
  if (ParService<IServicePalier>(ABase, [&](IServicePalier& S) { S.EchangerOrdre(ANumero1, ANumero2); })) return;
  TXiPalier& Paliers = TableDeLaBase<TXiPalier>(ABase);
  // Both orders are read before the first write, because the later stages write values that the
  // records no longer hold by then.
  const Integer Ordre1 = Paliers.Lire(ANumero1).Ordre, Ordre2 = Paliers.Lire(ANumero2).Ordre;
  // The same level given twice, or two equal orders, leaves nothing to exchange.
  if (ANumero1 == ANumero2 || Ordre1 == Ordre2) return;
  Integer Libre = std::min(Ordre1, Ordre2);
  // The minimum is taken over the whole table. With orders 1, 3 and 5, exchanging 3 and 5 starts
  // Libre at 3 and brings it down to 1.
  for (const Cardinal N : Paliers.ListeNumeros()) Libre = std::min(Libre, Paliers.Lire(N).Ordre);
  // Libre - 1 is computed just below and would overflow at the smallest Integer, so the exchange
  // is refused before anything is written.
  if (Libre == std::numeric_limits<Integer>::min()) throw Exception(u"EchangerOrdre : aucun ordre libre");
  // With the levels at 3 and 5 and a lowest order of 1, the first goes from 3 to 0, the second
  // from 5 to 3, then the first from 0 to 5. At each stage the value written is held by no other
  // record. Giving Ordre1 to the second level before the first has left it would put two records
  // on the same order.
  ModifierDansTable<TXiPalier>(ABase, ANumero1, [&](TypePalier& P) { P.Ordre = Libre - 1; });
  ModifierDansTable<TXiPalier>(ABase, ANumero2, [&](TypePalier& P) { P.Ordre = Ordre1; });
  ModifierDansTable<TXiPalier>(ABase, ANumero1, [&](TypePalier& P) { P.Ordre = Ordre2; });
}

void TServicesConversionNetServices::ModifierCodeEtLibellesPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                                              const String& ACode,
                                                                              const String& ALibelle,
                                                                              const String& ALibelleCourt) {
  if (ParService<IServicePilierDeCompetence>(ABase, [&](IServicePilierDeCompetence& S) {
        S.ModifierCode(ANumero, ACode);
        S.ModifierLibelle(ANumero, ALibelle);
        S.ModifierLibelleCourt(ANumero, ALibelleCourt);
      }))
    return;
  // The service route needs one call per field; here the three texts go in a single change, and
  // the pillar's other fields, its order among them, keep their values.
  ModifierDansTable<TXiPilierDeCompetence>(ABase, ANumero, [&](TypePilierDeCompetence& P) {
    P.Code = ACode;
    P.Libelle = ALibelle;
    P.LibelleCourt = ALibelleCourt;
  });
}

// The order is handed on as given: no free value is looked for and no other pillar is moved,
// unlike the exchange of the levels.
void TServicesConversionNetServices::ModifierOrdrePilierDeCompetence(TBaseXi* ABase, Cardinal ANumero, Integer AOrdre) {
  if (ParService<IServicePilierDeCompetence>(ABase, [&](IServicePilierDeCompetence& S) { S.ModifierOrdre(ANumero, AOrdre); }))
    return;
  ModifierDansTable<TXiPilierDeCompetence>(ABase, ANumero, [&](TypePilierDeCompetence& P) { P.Ordre = AOrdre; });
}

Cardinal TServicesConversionNetServices::CreerRelationPalierPilierDeCompetence(
    TBaseXi* ABase, const TypeRelationPalierPilierDeCompetence& ARelation) {
  // ParService returns a bool, so the number comes back through this variable, captured by
  // reference. It stays 0 if the service sets none.
  Cardinal N = 0;
  if (ParService<IServiceRelationPalierPilierDeCompetence>(ABase, [&](IServiceRelationPalierPilierDeCompetence& S) {
        const TypeRelationPalierPilierDeCompetence& R = ARelation;
        // Creer takes the link field by field, in this order. A field added to the record reaches
        // the table route through the plain assignment below, but reaches the service only if this
        // list is extended too.
        S.Creer(R.NumeroPalier, R.NumeroPilierDeCompetence, R.LectureSeule, R.AvecSousItems, R.AvecValidationDomaine,
                R.ReferenceBO, R.DepuisXML, R.IdLPC, R.CodeNOTANET, R.OrdreDansPalier, N);
      }))
    return N;
  return CreerDansTable<TXiRelationPalierPilierDeCompetence>(
      ABase, [&](TypeRelationPalierPilierDeCompetence& R) { R = ARelation; });
}

void TServicesConversionNetServices::ModifierRelationPalierPilierDeCompetence(
    TBaseXi* ABase, Cardinal ANumero, const TypeRelationPalierPilierDeCompetence& ARelation) {
  if (ParService<IServiceRelationPalierPilierDeCompetence>(
          ABase, [&](IServiceRelationPalierPilierDeCompetence& S) { S.Modifier(ANumero, ARelation); }))
    return;
  ModifierDansTable<TXiRelationPalierPilierDeCompetence>(
      ABase, ANumero, [&](TypeRelationPalierPilierDeCompetence& R) { R = ARelation; });
}

void TServicesConversionNetServices::ModifierAvecSousItemsRelationPalierPilier(TBaseXi* ABase, Cardinal ANumero,
                                                                               bool AAvecSousItems) {
  if (ParService<IServiceRelationPalierPilierDeCompetence>(
          ABase, [&](IServiceRelationPalierPilierDeCompetence& S) { S.ModifierAvecSousItems(ANumero, AAvecSousItems); }))
    return;
  // A single flag changes and the link's other fields keep their values, whereas
  // ModifierRelationPalierPilierDeCompetence replaces the record.
  ModifierDansTable<TXiRelationPalierPilierDeCompetence>(
      ABase, ANumero, [&](TypeRelationPalierPilierDeCompetence& R) { R.AvecSousItems = AAvecSousItems; });
}

Cardinal TServicesConversionNetServices::CreerElementPilierDeCompetence(TBaseXi* ABase,
                                                                        const TypeElementPilierDeCompetence& AElement) {
  return CreerSurModeleParService<IServiceElementPilierDeCompetence, TXiElementPilierDeCompetence>(ABase, AElement);
}

void TServicesConversionNetServices::ModifierLibelleElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                                              const String& ALibelle) {
  if (ParService<IServiceElementPilierDeCompetence>(
          ABase, [&](IServiceElementPilierDeCompetence& S) { S.ModifierLibelle(ANumero, ALibelle); }))
    return;
  ModifierDansTable<TXiElementPilierDeCompetence>(ABase, ANumero,
                                                  [&](TypeElementPilierDeCompetence& E) { E.Libelle = ALibelle; });
}

void TServicesConversionNetServices::ModifierPalierElementPilierDeCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                                             Cardinal ANumeroPalier) {
  if (ParService<IServiceElementPilierDeCompetence>(
          ABase, [&](IServiceElementPilierDeCompetence& S) { S.ModifierPalier(ANumero, ANumeroPalier); }))
    return;
  ModifierDansTable<TXiElementPilierDeCompetence>(
      ABase, ANumero, [&](TypeElementPilierDeCompetence& E) { E.NumeroPalier = ANumeroPalier; });
}

Cardinal TServicesConversionNetServices::CreerCompetence(TBaseXi* ABase, const TypeCompetence& ACompetence) {
  return CreerSurModeleParService<IServiceCompetence, TXiCompetence>(ABase, ACompetence);
}

void TServicesConversionNetServices::ModifierCompetence(TBaseXi* ABase, Cardinal ANumero,
                                                        const TypeCompetence& ACompetence) {
  if (ParService<IServiceCompetence>(ABase, [&](IServiceCompetence& S) { S.ModifierSurModele(ANumero, ACompetence); }))
    return;
  ModifierDansTable<TXiCompetence>(ABase, ANumero, [&](TypeCompetence& C) { C = ACompetence; });
}

Cardinal TServicesConversionNetServices::CreerSousItem(TBaseXi* ABase, const TypeSousItem& ASousItem) {
  return CreerSurModeleParService<IServiceSousItem, TXiSousItem>(ABase, ASousItem);
}

void TServicesConversionNetServices::ModifierSousItem(TBaseXi* ABase, Cardinal ANumero, const TypeSousItem& ASousItem) {
  if (ParService<IServiceSousItem>(ABase, [&](IServiceSousItem& S) { S.Modifier(ANumero, ASousItem); })) return;
  ModifierDansTable<TXiSousItem>(ABase, ANumero, [&](TypeSousItem& S) { S = ASousItem; });
}

// Turns a stored table name into the table class that holds its records, then leaves the work to
// SupprimerApresChargement, which uses the same name for the preparation and the journal. A result
// of false means that the preparation refused and the record is still there; a name outside the
// six raises an exception, so an unknown table cannot pass for a refusal.
bool TServicesConversionNetServices::SupprimerReferentielApresChargement(TBaseXi* ABase, const String& ANomStocke,
                                                                         Cardinal ANumero, const String& ARaison) {
  if (ANomStocke == u"PALIER") return SupprimerApresChargement<TXiPalier>(ABase, ANomStocke, ANumero, ARaison);
  if (ANomStocke == u"PILIERDECOMPETENCE")
    return SupprimerApresChargement<TXiPilierDeCompetence>(ABase, ANomStocke, ANumero, ARaison);
  if (ANomStocke == u"RELATIONPALIERPILIERDECOMPETENCE")
    return SupprimerApresChargement<TXiRelationPalierPilierDeCompetence>(ABase, ANomStocke, ANumero, ARaison);
  if (ANomStocke == u"ELEMENTPILIERDECOMPETENCE")
    return SupprimerApresChargement<TXiElementPilierDeCompetence>(ABase, ANomStocke, ANumero, ARaison);
  if (ANomStocke == u"COMPETENCE") return SupprimerApresChargement<TXiCompetence>(ABase, ANomStocke, ANumero, ARaison);
  if (ANomStocke == u"SOUSITEM") return SupprimerApresChargement<TXiSousItem>(ABase, ANomStocke, ANumero, ARaison);
  throw Exception(u"SupprimerReferentielApresChargement : table " + ANomStocke);
}

}  // namespace qv
