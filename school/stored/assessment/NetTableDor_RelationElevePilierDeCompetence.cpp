/*
 * Turns the pillar results of older bases into current ones and completes the modern-language
 * results of bases coming from a 10.x version. Below 12 a record's old pillar gives a pillar and a
 * stage, and a record that lands on a result already in the table is merged into it, the
 * translator noting which ident now stands for the old one. Instancier puts that translator and
 * the language map in the base's converter dictionary, where the conversions and
 * RemplirCorrespondanceLVE look them up. Changes to results already in the table go through the
 * conversion services, one guarded call at a time.
 */
#include "school/stored/assessment/NetTableDor_RelationElevePilierDeCompetence.h"

#include <exception>
#include <set>

#include "core/config/JournalEvenements.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "store/NetBase.h"

namespace qv {

Cardinal NumeroRelationDeLElevePourLePilier(const TBaseXi* ABase, Cardinal AEleve, Cardinal APilier) {
  // A null base or an absent table answers 0, just as a student without a result does.
  const auto* Relations = ABase ? ABase->ChercherTable<TXiRelationElevePilierDeCompetence>() : nullptr;
  if (!Relations) return 0;
  for (const Cardinal N : Relations->GetListeRelationsDEleve(AEleve))
    if (Relations->Lire(N).NumeroPilierDeCompetence == APilier) return N;
  return 0;
}

namespace {

// One service call of a hook: a failure journalled and passed over.
template <class F>
void AppelConversionPilier(F&& AAppel) {
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    // Thrown inside the try, so that a missing service ends in the handler below like a failed
    // call and the conversion goes on.
    if (!Services) throw Exception(u"IServicesConversionNet");
    AAppel(*Services);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetRelationElevePilierDeCompetence");
  }
}

}  // namespace

void TNetRelationElevePilierDeCompetenceAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationElevePilierDeCompetenceAvantDorvan& N, TypeRelationElevePilierDeCompetence& X,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The code is read on the competences' scale, where the element results use the items' one; the
  // mask keeps its low byte.
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(GetBaseXi(), N.Evaluation & 0xFFu);
}

// Fills the record first, then looks for a result already in the table with the same student,
// pillar, stage and service. Without one the record is kept; with one it is given up through the
// error, after its acquired level and its ident have been passed on to the existing result.
template <class TNet>
void ConvertirRelationElevePilierAvant12(TNetXiDor& T, const TNet& N, TypeRelationElevePilierDeCompetence& X,
                                         TRef<IErreur>& E, Integer) {
  X.Ident = N.Ident;
  // One old ident yields both the pillar and the stage. Both are part of the key searched further
  // down, so this must come before GetNumeroRelation.
  TraduireAncienPilier(T, N.IdentPilierDeCompetence, X.NumeroPilierDeCompetence, X.NumeroPalier, E);
  X.NumeroEleve = T.IdentVersNumero<TXiEleve>(N.IdentEleve, true, E, u"IdentEleve", N.Ident);
  // The service is optional, unlike the student: a result may stand without one, and 0 is then the
  // service searched for below.
  X.NumeroService = T.IdentVersNumero<TXiService>(N.IdentService, false, E);
  X.Observation = LireChaineTexteVltAvant1200(T, N.IdentObservation);
  TBaseXi* Base = T.GetBaseXi();
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(Base, static_cast<Cardinal>(N.Evaluation) & 0xFFu);
  const auto* Niveaux = T.TableDeBase<TXiNiveauDAcquisition>();
  const auto* Vlt = dynamic_cast<const TBaseXiVlt*>(Base);
  const auto* Annee = Vlt ? Vlt->Parametres<TParametresAnnee>() : nullptr;
  const bool Acquis = Niveaux && Niveaux->EstNiveauAcquis(X.NumeroNiveauDAcquisition);
  // Only an acquired level takes a date, the official end of the continuous period. Any other
  // level, or a base without year parameters, leaves 0.
  X.Date = Acquis && Annee ? Annee->GetDateFinPeriodeNotationOfficielle(PeriodeContinue) : 0;
  TDictionnaireConvertisseurs* D = T.GetConvertisseurs();
  const auto* Relations = T.TableDeBase<TXiRelationElevePilierDeCompetence>();
  const Cardinal Existante =
      Relations ? Relations->GetNumeroRelation(X.NumeroEleve, X.NumeroPilierDeCompetence, X.NumeroPalier, X.NumeroService) : 0;
  if (Existante == 0) {
    // A kept result is mapped to itself, say 7 to 7, so that a reader of the translator need not
    // tell kept results from merged ones.
    if (D) D->AjouterTranslation(CNomTranslateurRelationElevePilier, N.Ident, N.Ident);
    return;
  }
  // Two old pillars merged into one: the first result stands for both.
  if (Acquis)
    AppelConversionPilier([&](IServicesConversionNet& S) {
      // Called only for an acquired level, so the acquired one wins in either reading order: an
      // acquired second result raises the first, and a second one that is not acquired leaves the
      // first as it is.
      S.ModifierNiveauDAcquisitionRelationElevePilier(Base, Existante, X.NumeroNiveauDAcquisition);
    });
  // If ident 9 merges into the result of ident 7, this maps 9 to 7, and references to 9 can still
  // reach the result that remains. Relations cannot be null here, since Existante came from it.
  if (D) D->AjouterTranslation(CNomTranslateurRelationElevePilier, N.Ident, Relations->Lire(Existante).Ident);
  // Set last, once the level and the ident are passed on, and in place of any error the lookups
  // above left in E: the record is dropped because the existing result stands for it.
  E = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
}

QV_CONVERSIONS_RelationElevePilierDeCompetence

// Below 11, for a base of a 10.x version being converted: each student's first "LVE-A2" result
// kept in the base's map, and the "LVE-A2" results at P3 completed per modern-language service,
// for the students holding one and for those of the classes linked to the pillar.
void RemplirCorrespondanceLVE(TNetXiDor& ATable, TRef<IErreur>&) {
  TBaseXi* Base = ATable.GetBaseXi();
  IInfosNetBase* Infos = ATable.GetInfosNetBase();
  TDictionnaireConvertisseurs* D = ATable.GetConvertisseurs();
  auto* Correspondance = ConvertisseurAvantDorvan<TCorrespondanceEleveRelationLVE>(D, CNomCorrespondanceEleveRelationLVE);
  const auto* Relations = ATable.TableDeBase<TXiRelationElevePilierDeCompetence>();
  const auto* Piliers = ATable.TableDeBase<TXiPilierDeCompetence>();
  const auto* Paliers = ATable.TableDeBase<TXiPalier>();
  if (!Base || !Infos || !Correspondance || !Relations || !Piliers || !Paliers) return;
  const TypeVersion Origine = Infos->GetVersionOrigine();
  // Only an origin version whose first number is 10 goes on: 10.4 passes, 9.2 and 11.0 do not. The
  // empty test must come first, as the next one reads that number.
  if (Origine.Numeros.empty() || Origine.Numeros[0] != 10 || ((Infos->GetEtats() >> EB_Conversion) & 1u) == 0) return;
  const Cardinal Lve = Piliers->ChercherParCode(u"LVE-A2", true), P3 = Paliers->GetNumeroPalierP3();
  if (Lve == 0) return;
  const auto* Vlt = dynamic_cast<const TBaseXiVlt*>(Base);
  const auto* Requetes = Vlt ? Vlt->Requetes<TRequetesCompetenceEleve>() : nullptr;
  // Gives the student a result at P3 for each of the services found for the pillar. With
  // AAvecSansService, a result without a service is moved to the first service lacking one, and
  // the search is made again at each turn. With services 4 and 5 and one such result, 4 takes it
  // over and 5 gets a new one.
  const auto Completer = [&](Cardinal AEleve, bool AAvecSansService) {
    if (!Requetes) return;
    for (const Cardinal S : Requetes->GetListeServicesPourPilier(Lve, AEleve)) {
      if (Relations->GetNumeroRelation(AEleve, Lve, P3, S) != 0) continue;
      const Cardinal SansService = AAvecSansService ? Relations->GetNumeroRelation(AEleve, Lve, P3, 0) : 0;
      AppelConversionPilier([&](IServicesConversionNet& Services) {
        if (SansService != 0)
          Services.ModifierServiceRelationElevePilier(Base, SansService, S);
        else
          Services.CreerRelationElevePilierDeCompetence(Base, AEleve, Lve, P3, S);
      });
    }
  };
  // The distinct students are gathered before any change, because Completer alters and adds
  // relations in the table this list is drawn from.
  std::set<Cardinal> Eleves;
  for (const Cardinal R : Relations->GetListeRelationsDePilier(Lve)) Eleves.insert(Relations->Lire(R).NumeroEleve);
  for (const Cardinal E : Eleves) {
    // Noted before Completer runs, so that the first result is chosen before any is created or
    // moved for this student.
    Correspondance->Ajouter(E, NumeroRelationDeLElevePourLePilier(Base, E, Lve));
    Completer(E, true);
  }
  const auto* RelationsClasses = ATable.TableDeBase<TXiRelationClassePilierDeCompetence>();
  const auto* RequetesEleves = Vlt ? Vlt->Requetes<TRequetesEleveVlt>() : nullptr;
  if (!RelationsClasses || !RequetesEleves) return;
  std::set<Cardinal> Classes;
  for (const Cardinal R : RelationsClasses->GetListeRelationsDePilier(Lve)) {
    const Cardinal Classe = RelationsClasses->Lire(R).NumeroClasse;
    // The insertion fails for a class already met, so a class linked several times to the pillar
    // is walked once.
    if (!Classes.insert(Classe).second) continue;
    // Students completed above may come up again; a service that already has its result is passed
    // over, so they gain no duplicate. Here a result without a service is not looked for.
    for (const Cardinal E : RequetesEleves->GetListeElevesDeLaClassePourLAnnee(Classe)) Completer(E, false);
  }
}

TNetXi* TInstanciateurRelationElevePilierDeCompetence::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  // D is null as well when Declarer gave no table, so that case also leaves here.
  if (!D || ANetBase->GetProduitOrigine() != PQV_VELTRAC || !VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})))
    return Table;
  // Both entries are added only when absent, so a further call on the same base keeps what they
  // already hold.
  if (!D->Get(CNomTranslateurRelationElevePilier)) D->AjouterTranslateurCardinal(CNomTranslateurRelationElevePilier);
  if (!D->Get(CNomCorrespondanceEleveRelationLVE))
    D->AjouterTranslateur(CNomCorrespondanceEleveRelationLVE,
                          TRef<IInterface>(Creer<TCorrespondanceEleveRelationLVE>().get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVEPILIERDECOMPETENCE, &TInstanciateurRelationElevePilierDeCompetence::Instancier)

}  // namespace qv
