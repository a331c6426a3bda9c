/*
 * Loads the older brevet records and completes them once other tables are available. While records
 * are read, each old opinion byte is remembered under the record's ident in a converter that
 * Instancier registers. TraiterPostLecture later turns those opinions into references to the head
 * teacher's opinions. CreerInfosBrevetManquantes separately adds a record for each student and
 * stage that has competence results but none yet.
 */
#include "school/stored/assessment/NetTableDor_InfosBrevetEleve.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"

namespace qv {

// Stores the opinion under the ident, not the number, because the number is looked up after
// reading. Without the registered converter the opinion is dropped silently.
void MemoriserAvisBrevetAConvertir(const TNetXiDor& ATable, Cardinal AIdent, TypeAvisBrevet AAvis) {
  const TDictionnaireConvertisseurs* D = ATable.GetConvertisseurs();
  if (auto* C = D ? dynamic_cast<TConvertisseurTypeAvisBrevetDorvanAvant21*>(D->Get(CNomConvertisseurAvisBrevet)) : nullptr)
    C->Ajouter(AIdent, AAvis);
}

void TConvertisseurTypeAvisBrevetDorvanAvant21::TraiterPostLecture() {
  const auto* Infos = FBase ? FBase->ChercherTable<TXiInfosBrevetEleve>() : nullptr;
  const auto* Avis = FBase ? FBase->ChercherTable<TXiAvisChefDEtablissement>() : nullptr;
  if (!Infos) return;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  for (const auto& [Ident, AvisBrevet] : FAvis) {
    const Cardinal Numero = Infos->NumeroDeIdent(Ident);
    // The ident was remembered during conversion, but its record may not be in the table in the
    // end; such an opinion is ignored.
    if (Numero == 0) continue;
    // "Avis non rempli" is no built-in opinion's label: not filled in gives none.
    const TypeOrigineCreationAvisChefDEtablissement Origine = AvisBrevet == Avis_Favorable ? OCACDE_Favorable
                                                              : AvisBrevet == Avis_Doit_Faire_Ses_Preuves
                                                                  ? OCACDE_DoitFaireSesPreuves
                                                                  : OCACDE_NonRempli;
    // Opinions are found by their label. A missing table or an opinion not filled in gives 0, and
    // that 0 is still sent to the service below.
    const Cardinal NumeroAvis =
        Avis && Origine != OCACDE_NonRempli
            ? Avis->GetNumeroAvisDeLibelle(LibelleOrigineCreationAvisChefDEtablissement(Origine))
            : 0;
    // One try for each record, so a failure is logged and the following records are still handled.
    // A missing service is thrown too, to reach the same log.
    try {
      if (!Services) throw std::runtime_error("IServicesConversionNet");
      Services->ModifierAvisChefDEtablissement(FBase, Numero, NumeroAvis);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TConvertisseurTypeAvisBrevetDorvanAvant21");
    }
  }
}

void InitialiserNiveauxDAcquisitionAvantBrevet(TBaseXi* ABase) {
  if (ABase) ABase->InitialiserArticlesInitiaux(&TXiNiveauDAcquisition::Classe(), false);
}

// Does nothing unless both the results' and the brevet records' tables exist. Existing records are
// left untouched.
void CreerInfosBrevetManquantes(TBaseXi* ABase) {
  const auto* Resultats = ABase ? ABase->ChercherTable<TXiRelationElevePilierDeCompetence>() : nullptr;
  const auto* Infos = ABase ? ABase->ChercherTable<TXiInfosBrevetEleve>() : nullptr;
  if (!Resultats || !Infos) return;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  for (const Cardinal N : Resultats->ListeNumeros()) {
    if (!Resultats->ArticleExiste(N)) continue;
    const TypeRelationElevePilierDeCompetence R = Resultats->Lire(N);
    // One student has several results for a stage, one per competence pillar, so the pair is
    // checked before a record is created.
    if (Infos->GetNumeroInfosBrevet(R.NumeroEleve, R.NumeroPalier) != 0) continue;
    const TCardinalDynArray Memes =
        Resultats->GetListeRelationsDElevePilierPalier(R.NumeroEleve, R.NumeroPilierDeCompetence, R.NumeroPalier);
    try {
      if (!Services) throw std::runtime_error("IServicesConversionNet");
      // The result is passed on only when it is the sole one for this student, pillar and stage;
      // with two or more, 0 is passed because none can be singled out.
      Services->CreerInfosBrevetEleve(ABase, R.NumeroEleve, R.NumeroPalier, Memes.size() == 1 ? N : 0);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"CreerInfosBrevetManquantes");
    }
  }
}

namespace {

// What every older record shares: the "P3" stage, no opinion yet (its byte to the converter), a
// missing student kept with its error unless he went to the history students; below 21 the
// acquisition level as stored, from 12 to 20 the one of the old evaluation code.
template <class TLayout, class TNet>
void ConvertirInfosBrevetAncien(TLayout& T, const TNet& N, TypeInfosBrevetEleve& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroEleve = T.template IdentVersNumero<TXiEleve>(N.IdentEleve, true, E, u"IdentEleve", N.Ident);
  // Must follow the lookup, whose error it may withdraw: a student who went to history is no fault
  // of the record.
  if (X.NumeroEleve == 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
  const auto* Paliers = T.template TableDeBase<TXiPalier>();
  X.NumeroPalier = Paliers ? Paliers->GetNumeroPalierP3() : 0;
  X.NumeroAvisChefDEtablissement = 0;
  // The stored byte is checked here, but its conversion waits for TraiterPostLecture, since the
  // opinions' table may not be read yet.
  MemoriserAvisBrevetAConvertir(T, N.Ident, EnumerationStockee<TypeAvisBrevet>(N.AvisBrevet, E));
  // The layout's own fields decide at compile time: a stored level is taken as it is, an old
  // evaluation code is translated, and a layout with neither field leaves the level unchanged.
  if constexpr (requires { N.IdentNiveauDAcquisitionSocle; })
    X.NumeroNiveauDAcquisitionSocle = N.IdentNiveauDAcquisitionSocle;
  else if constexpr (requires { N.AttestationSocleCommun; })
    X.NumeroNiveauDAcquisitionSocle =
        TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluation(
            T.GetBaseXi(), N.AttestationSocleCommun);
}

}  // namespace

QV_CONVERSIONS_InfosBrevetEleve

TNetXi* TInstanciateurInfosBrevetEleve::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  // The converter has to be in place before the first record is converted. A base at 20 gets it,
  // one at 21 does not, and an existing converter is kept so that opinions already remembered are
  // not lost.
  if (D && VersionInferieure(ANetBase->GetVersion(), CreerVersion({21})) && !D->Get(CNomConvertisseurAvisBrevet))
    D->AjouterTranslateur(CNomConvertisseurAvisBrevet,
                          TRef<IInterface>(Creer<TConvertisseurTypeAvisBrevetDorvanAvant21>(ANetBase->GetBaseXi()).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(INFOSBREVETELEVE, &TInstanciateurInfosBrevetEleve::Instancier)

}  // namespace qv
