/*
 * Finishes the conversion of older internships in two stages. While records are read, their date
 * ranges are gathered by stored ident in a converter of the base. Once everything is read,
 * TraiterPostLecture turns each ident into its owner's number and has the services create the
 * range. The functions at the end do the same kind of late work for teacher links and then for
 * grouped-subject links, which need complete tables. A refused creation is journalled and does not
 * stop the others.
 */
#include "school/stored/life/ConvertisseursStages.h"

#include <algorithm>

#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/life/TableDor_Stage.h"
#include "store/NetXiDor.h"

namespace qv {

QV_RESOURCESTRING(SDatesAnciennesEnDouble, u"Dates de l'ident %d déjà lues : les secondes sont ignorées")

bool TConvertisseurDatesVLTAvantDorvan::AjouterDates(Cardinal AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
  // emplace leaves an existing entry alone: if ident 7 comes twice, the second call returns false
  // and the first range remains.
  return FDates.emplace(AIdent, TypeIntervalDatetime{ADateDebut, ADateFin}).second;
}

void TConvertisseurDatesVLTAvantDorvan::TraiterPostLecture() {
  const TRef<IServicesConversionNet> S = GetServicesConversionNet();
  // Without a base or services the ranges are left uncreated, with no error. FDates is not emptied
  // here, so a second call would ask for the same ranges again.
  if (!FBase || !S) return;
  for (const auto& [Ident, Dates] : FDates) {
    // Resolved only now: during reading just the ident is recorded, and the owners' table can be
    // searched once it is filled.
    const Cardinal Numero = NumeroProprietaire(Ident);
    if (Numero == 0) continue;
    try {
      CreerDates(*S.get(), Numero, Dates);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(Lieu());
    }
  }
}

namespace {
template <class TTable>
Cardinal NumeroDeIdentDans(TBaseXi* ABase, Cardinal AIdent) {
  // Shared by both converters, which differ only in the owners' table; a missing base or table
  // counts as an ident not found.
  const TTable* T = ABase ? ABase->ChercherTable<TTable>() : nullptr;
  return T ? T->NumeroDeIdent(AIdent) : 0;
}
}  // namespace

Cardinal TConvertisseurDatesStageVLTAvantDorvan::NumeroProprietaire(Cardinal AIdent) const {
  return NumeroDeIdentDans<TXiStage>(FBase, AIdent);
}
void TConvertisseurDatesStageVLTAvantDorvan::CreerDates(IServicesConversionNet& AServices, Cardinal ANumero,
                                                        const TypeIntervalDatetime& ADates) {
  AServices.CreerDatesStage(FBase, ANumero, ADates.DateDebut, ADates.DateFin);
}

Cardinal TConvertisseurDatesSessionDeStageVLTAvantDorvan::NumeroProprietaire(Cardinal AIdent) const {
  return NumeroDeIdentDans<TXiSessionDeStage>(FBase, AIdent);
}
void TConvertisseurDatesSessionDeStageVLTAvantDorvan::CreerDates(IServicesConversionNet& AServices, Cardinal ANumero,
                                                                 const TypeIntervalDatetime& ADates) {
  AServices.CreerDatesSession(FBase, ANumero, ADates.DateDebut, ADates.DateFin);
}

void AjouterDatesAnciennes(const TNetXiDor& ATable, const char16_t* ANom, Cardinal AIdent, TDateTime ADateDebut,
                           TDateTime ADateFin, TRef<IErreur>& AErreur) {
  auto* D = ConvertisseurAvantDorvan<TConvertisseurDatesVLTAvantDorvan>(ATable.GetConvertisseurs(), ANom);
  // Without the converter the dates are passed over with no error; only a refused duplicate goes
  // on to the next line.
  if (!D || D->AjouterDates(AIdent, ADateDebut, ADateFin)) return;
  // An error already noted for the record is kept, and the duplicate is then not reported.
  if (!AErreur) AErreur = NouvelleErreur(Texte(SDatesAnciennesEnDouble, {AIdent}));
}

void RecenserConvertisseurStage(const TNetXi* ATable, TNetBaseDor* ANetBase, const char16_t* ANom, Byte AAvant,
                                const std::function<TRef<IInterface>()>& ACreer) {
  TDictionnaireConvertisseurs* C = ATable ? ATable->GetConvertisseurs() : nullptr;
  // A null ATable gives a null dictionary and ends here, but ANetBase must not be null once a
  // dictionary exists. With AAvant at 20, a base of version 19.9 passes and one of version 20 does
  // not. A converter already registered under ANom is kept, as replacing it would lose what it has
  // collected.
  if (!C || ANetBase->GetProduitOrigine() != PQV_VELTRAC ||
      !VersionInferieure(ANetBase->GetVersion(), CreerVersion({AAvant})) || C->Get(ANom))
    return;
  // ACreer runs only after all the tests, so no converter is built for a base that does not need
  // one.
  C->AjouterTranslateur(ANom, ACreer());
}

Integer CreerRelationsProfesseurs(TBaseXi* ABase, const TDictionnaireConvertisseurs* AConvertisseurs) {
  const auto* Map = ConvertisseurAvantDorvan<TConvertisseurProfesseursStageVLTAvant11>(AConvertisseurs,
                                                                                      CNomConvertisseurProfesseursStage);
  const TRef<IServicesConversionNet> S = GetServicesConversionNet();
  if (!Map || !S) return 0;
  Integer Faits = 0;
  for (const auto& [Stage, Professeur] : Map->Professeurs()) {
    try {
      S->CreerRelationStageProfesseur(ABase, Stage, Professeur);
      // Counted after the call returns, so a refused link is not included.
      ++Faits;
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TNetStage.CreerRelationsProfesseurs");
    }
  }
  return Faits;
}

Integer CompleterRelationsAvant11(TBaseXi* ABase) {
  const TRef<IServicesConversionNet> S = GetServicesConversionNet();
  const auto* Matieres = ABase ? ABase->ChercherTable<TXiMatiere>() : nullptr;
  const auto* Examens = ABase ? ABase->ChercherTable<TXiRelationExamenScolaireMetaMatiere>() : nullptr;
  const auto* Eleves = ABase ? ABase->ChercherTable<TXiEleve>() : nullptr;
  if (!S || !Matieres || !Examens || !Eleves) return 0;
  // A list of numbers of its own, so sorting it leaves the table's order untouched.
  TCardinalDynArray Numeros = Matieres->ListeNumeros();
  // Orders by ident, not by number: subjects 4 (ident 30) and 9 (ident 12) are handled as 9, then
  // 4. Links are therefore requested in an order that does not depend on the numbering.
  std::sort(Numeros.begin(), Numeros.end(),
            [&](Cardinal A, Cardinal B) { return Matieres->Lire(A).Ident < Matieres->Lire(B).Ident; });
  Integer Appels = 0;
  for (const Cardinal Matiere : Numeros) {
    const Cardinal MetaMatiere = Matieres->Lire(Matiere).NumeroMetaMatiere;
    // 0 means the subject has no grouped subject, so there is no exam to look for.
    if (MetaMatiere == 0) continue;
    for (const Cardinal Lien : Examens->GetListeRelationsDeMetaMatiere(MetaMatiere)) {
      // Read outside the try: only a refusal by the service is absorbed, while an exception from
      // these table reads leaves the function.
      const TCardinalDynArray Inscrits = Eleves->NumerosElevesDExamenScolaire(Examens->Lire(Lien).NumeroExamenScolaire);
      try {
        // Counted before the call, unlike the teacher links: a refused call is included, and so is
        // one whose list of students is empty.
        ++Appels;
        S->CreerRelationsMetaMatiereEleves(ABase, Inscrits, MetaMatiere, Matiere);
      } catch (const Exception&) {
        JournaliserExceptionIgnoree(u"TNetRelationMetaMatiereEleve.CompleterRelationsAvant11");
      }
    }
  }
  return Appels;
}

}  // namespace qv
