// The rules of the tables the merge may add to: an article without served counterpart is
// created through its table's service, and the pair is recorded with the number made (0 when the
// service refused it, so that later references to it translate to 0).
#include "core/base/Format.h"
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "imports/bases/dastrel/ResultatImportDastrel.h"
#include "tables/TableDor.h"
#include "school/services/assessment/ServiceBulletin.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/teaching/ServiceRelationNiveauMetaMatiere.interface.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/services/teaching/ServiceSurMatiere.interface.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"

namespace qv {

namespace {

// Builds the part that the creation rules have in common and returns it by value. Callers that
// need more change the returned rule before adding it to the list, so a value set here is a
// default and not a final choice. The vectors and the function are taken by value and moved in.
// The table class is kept by address, so the object passed as ATable must outlive the rule.
TRegleImportDastrel RegleCreation(const TClasse& ATable, std::vector<String> AChampsCle, std::vector<TReferenceImportDastrel> AReferences,
                                  std::function<Cardinal(TImportDastrelTable&, const void*)> ACreer) {
  TRegleImportDastrel R;
  R.FTable = &ATable;
  R.FChampsCle = std::move(AChampsCle);
  R.FReferences = std::move(AReferences);
  R.FCreer = std::move(ACreer);
  // Default for this list. The rule of TXiMatiere is the one that replaces it.
  R.FPaire = pidToujours;
  // Off unless the caller turns it on afterwards, as the rules of TXiActeurDossier,
  // TXiRelationClasseSimulation and TXiRelationCoursRessource do.
  R.FEResultatPasse = false;
  return R;
}

// The served counterpart of a sub-subject the teacher deleted: under the served subject of the
// teacher-edition parent's label and code, the sub-subject of that label; deleted unless it is
// built in or a teaching service names it.
TRef<IResultat> SupprimerSousMatiere(TImportDastrelTable& I, TXiClientServeur_* ASource, const void* AArticle) {
  // S holds teacher-edition numbers. S.NumeroMatiereMere can therefore be looked up only in the
  // source's own table; compared directly with a served number it could point at an unrelated
  // subject.
  const TypeSousMatiere& S = EnregistrementDastrel<TypeSousMatiere>(AArticle);
  TBaseXi* LServie = I.GetBase();
  auto* LMatieres = LServie->ChercherTable<TXiMatiere>();
  // The cast is unchecked. It holds because this function is installed only on the rule of
  // TXiSousMatiere, whose destination table is of that type.
  auto* LSousMatieres = static_cast<TXiSousMatiere*>(I.GetXiObjDest());
  bool LExiste = false;
  const TXiClientServeur_* LMatieresSource = ASource->TableReferencee(u"NumeroMatiereMere", AArticle, LExiste);
  TypeMatiere LMereSource{};
  // 0 means that no served parent was found. It stays 0 when either subject table is missing, when
  // the source parent cannot be read, or when no served subject matches.
  Cardinal LMere = 0;
  if (LMatieresSource && LMatieres && LMatieresSource->LireArticle(S.NumeroMatiereMere, &LMereSource))
    for (Cardinal N : LMatieres->ListeNumeros()) {
      const TypeMatiere M = LMatieres->Lire(N);
      // The comparison answers true when the strings differ, hence the negations. Label and code
      // must both agree: a source parent "Économie" / "ECO" matches a served "ECONOMIE" / "eco",
      // but not a served "Économie" with the code "ECO2".
      if (!ChainesDifferentesSansCasseNiAccents(M.Libelle, LMereSource.Libelle) &&
          !ChainesDifferentesSansCasseNiAccents(M.Code, LMereSource.Code)) {
        // The first match in the order of the list is kept, even if a later subject has the same
        // label and code.
        LMere = N;
        break;
      }
    }
  Cardinal LTrouve = 0;
  for (Cardinal N : LSousMatieres->ListeNumeros()) {
    const TypeSousMatiere A = LSousMatieres->Lire(N);
    // The test on LMere keeps an unfound parent (0) from matching a sub-subject whose own parent
    // number is 0, which would then be deleted by label alone. Example: source parent 12 is found
    // as served 40, so only a sub-subject with NumeroMatiereMere 40 and the same label is taken;
    // one under 12 is ignored.
    if (LMere != 0 && A.NumeroMatiereMere == LMere && !ChainesDifferentesSansCasseNiAccents(A.Libelle, S.Libelle)) {
      LTrouve = N;
      break;
    }
  }
  // Nothing found is reported as a returned result and not thrown. The number in the message is
  // the served parent's, so a 0 there says that the parent itself was not matched.
  if (LTrouve == 0)
    return TRef<IResultat>(Construire<TVltResultatImportDastrel>(
        true, Format(u"Article à supprimer non trouvé. Table %s, article [Libelle = %s, NumeroMatiereMere = %d]",
                     {I.GetXiClassName(), S.Libelle, LMere})));
  // One service naming the sub-subject is enough to keep it. This check must stay ahead of
  // Supprimer, since it is what stops the function from reaching the deletion.
  const auto* LServices = LServie->ChercherTable<TXiService>();
  if (LServices && !LServices->GetListeServicesDeSousMatiere(LTrouve).empty())
    return TRef<IResultat>(Construire<TVltResultatImportDastrel>(true, String(u"TSousMatiere.SuppressionArticleImpossible () = TRUE")));
  // The deletion goes through the service and not straight to the table. The empty result returned
  // next means there is nothing to report.
  GetServiceSousMatiere(I.GetListeProxies())->Supprimer(LTrouve);
  return {};
}

}  // namespace

// Returns one rule for each table. A rule gives the fields that identify an article, the fields
// that hold numbers of other tables, and the function that creates a missing article. The list is
// not in dependency order: TXiMatiere refers to TXiMetaMatiere, whose rule comes later. The
// creation functions capture nothing, so they can be called long after this function has returned.
std::vector<TRegleImportDastrel> ReglesImportDastrelCreations() {
  std::vector<TRegleImportDastrel> R;
  {
    // A dossier's actor is found by its name, else created from the teacher-edition record.
    TRegleImportDastrel L = RegleCreation(TXiActeurDossier::Classe(), {u"Nom"}, {}, [](TImportDastrelTable& I, const void* A) {
      // Creer returns the new number through N. Starting from 0 means that a call which sets
      // nothing yields 0, the value for "not created". The other creation functions here follow
      // the same pattern.
      Cardinal N = 0;
      // The whole record is handed over here, whereas the other rules pass chosen fields.
      GetServiceActeurDossier(I.GetListeProxies())->Creer(EnregistrementDastrel<TypeActeurDossier>(A), N);
      return N;
    });
    L.FEResultatPasse = true;
    R.push_back(std::move(L));
  }
  {
    // The standard report card is built in; another is found by its name, else created.
    TRegleImportDastrel LBulletin = RegleCreation(TXiBulletin::Classe(), {u"Nom"}, {}, [](TImportDastrelTable& I, const void* A) {
      Cardinal N = 0;
      // Only the name reaches the service, so the other fields of the teacher-edition report card
      // are not carried over by this creation.
      GetServiceBulletin(I.GetListeProxies())->Creer(EnregistrementDastrel<TypeBulletin>(A).Nom, N);
      return N;
    });
    // The field is named by text, so the compiler will not notice if it is renamed in the table.
    // The rule of TXiMetaMatiere names the same field.
    LBulletin.FChampOrigine = u"OrigineCreation";
    R.push_back(std::move(LBulletin));
  }
  {
    // Found by label and code, else by ident; created with the default colour, without the
    // default sub-subjects, its constraints initialised.
    TRegleImportDastrel LMatiere = RegleCreation(TXiMatiere::Classe(), {u"Libelle", u"Code"},
                                                 {{u"NumeroMetaMatiere", &TXiMetaMatiere::Classe()}},
                                                 [](TImportDastrelTable& I, const void* A) {
                                                   // NumeroMetaMatiere is declared as a reference of
                                                   // this rule because the service needs a served
                                                   // number. Any other number field passed to a service
                                                   // has to be declared in the same way.
                                                   const TypeMatiere& M = EnregistrementDastrel<TypeMatiere>(A);
                                                   Cardinal N = 0;
                                                   GetServiceMatiere(I.GetListeProxies())
                                                       ->Creer(M.Libelle, M.Code, M.NumeroMetaMatiere, 65535, false, true, N);
                                                   return N;
                                                 });
    // Adds the search by ident to the search by key fields; the rule of TXiSousMatiere does the
    // same.
    LMatiere.FMemeIdent = true;
    LMatiere.FPaire = pidSiPasErreur;
    R.push_back(std::move(LMatiere));
  }
  // The class and the period belong to the key, so a label may be repeated: "A" for class 3 in
  // period 1 and "A" for class 3 in period 2 are two articles. Both numbers are also listed as
  // references, as a teacher-edition number has no meaning in the served base.
  R.push_back(RegleCreation(TXiJeuCoefficient::Classe(), {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"},
                            {{u"NumeroClasse", &TXiClasse::Classe()}, {u"NumeroPeriodeNotation", &TXiPeriodeNotation::Classe()}},
                            [](TImportDastrelTable& I, const void* A) {
                              const TypeJeuCoefficient& J = EnregistrementDastrel<TypeJeuCoefficient>(A);
                              Cardinal N = 0;
                              // The label stands between the two numbers here, unlike in the key.
                              // Exchanging class and period could go unnoticed by the compiler.
                              GetServiceJeuCoefficient(I.GetListeProxies())->Creer(J.NumeroClasse, J.Libelle, J.NumeroPeriodeNotation, N);
                              return N;
                            }));
  // Both codes identify the article. The two labels are used only to create it, so a difference in
  // label alone does not lead to a second article.
  R.push_back(RegleCreation(TXiMEF::Classe(), {u"Code", u"Code2"}, {}, [](TImportDastrelTable& I, const void* A) {
    const TypeMEF& M = EnregistrementDastrel<TypeMEF>(A);
    Cardinal N = 0;
    GetServiceMEF(I.GetListeProxies())->Creer(M.Code, M.Code2, M.Libelle, M.LibelleLong, false, N);
    return N;
  }));
  {
    TRegleImportDastrel LMeta = RegleCreation(TXiMetaMatiere::Classe(), {u"Libelle"}, {}, [](TImportDastrelTable& I, const void* A) {
      const TypeMetaMatiere& M = EnregistrementDastrel<TypeMetaMatiere>(A);
      Cardinal N = 0;
      // The third argument is a constant and is not read from the record. LibelleLong is passed on
      // but plays no part in finding an existing article.
      GetServiceMetaMatiere(I.GetListeProxies())->Creer(M.Libelle, M.LibelleLong, 0, N);
      return N;
    });
    LMeta.FChampOrigine = u"OrigineCreation";
    R.push_back(std::move(LMeta));
  }
  R.push_back(RegleCreation(TXiNiveau::Classe(), {u"Libelle"}, {}, [](TImportDastrelTable& I, const void* A) {
    Cardinal N = 0;
    GetServiceNiveau(I.GetListeProxies())->Creer(EnregistrementDastrel<TypeNiveau>(A).Libelle, N);
    return N;
  }));
  {
    // Created only under a served simulation that belongs to a teacher.
    TRegleImportDastrel L = RegleCreation(
        TXiRelationClasseSimulation::Classe(), {u"NumeroClasse", u"NumeroSimulation"},
        {{u"NumeroClasse", &TXiClasse::Classe()}, {u"NumeroSimulation", &TXiSimulation::Classe()}},
        [](TImportDastrelTable& I, const void* A) {
          // This L is the record to create, separate from the rule L being initialised around it.
          const TypeRelationClasseSimulation& L = EnregistrementDastrel<TypeRelationClasseSimulation>(A);
          const auto* LSimulations = I.GetBase()->ChercherTable<TXiSimulation>();
          TypeSimulation S{};
          // The order of the tests matters, as S is meaningful only once LireArticle has
          // succeeded. The service is not called when one of them fails. Cardinal{0} is written
          // out because the lambda's return type is deduced: a plain 0 would be an int, conflict
          // with the Cardinal returned below and not compile.
          if (!LSimulations || !LSimulations->LireArticle(L.NumeroSimulation, S) || S.NumeroProfesseur == 0) return Cardinal{0};
          Cardinal N = 0;
          GetServiceRelationClasseSimulation(I.GetListeProxies())->Creer(L.NumeroClasse, L.NumeroSimulation, N);
          return N;
        });
    L.FEResultatPasse = true;
    R.push_back(std::move(L));
  }
  // A pure link: both key fields are references and there is no other content to carry over. The
  // pair of served numbers is all that decides whether it exists.
  R.push_back(RegleCreation(TXiRelationClasseMEF::Classe(), {u"NumeroClasse", u"NumeroMEF"},
                            {{u"NumeroClasse", &TXiClasse::Classe()}, {u"NumeroMEF", &TXiMEF::Classe()}},
                            [](TImportDastrelTable& I, const void* A) {
                              const TypeRelationClasseMEF& L = EnregistrementDastrel<TypeRelationClasseMEF>(A);
                              Cardinal N = 0;
                              GetServiceRelationClasseMEF(I.GetListeProxies())->Creer(L.NumeroClasse, L.NumeroMEF, N);
                              return N;
                            }));
  {
    // Found under its translated parent by label, else by ident.
    TRegleImportDastrel LSous = RegleCreation(TXiSousMatiere::Classe(), {u"NumeroMatiereMere", u"Libelle"},
                                              {{u"NumeroMatiereMere", &TXiMatiere::Classe()}},
                                              [](TImportDastrelTable& I, const void* A) {
                                                const TypeSousMatiere& S = EnregistrementDastrel<TypeSousMatiere>(A);
                                                Cardinal N = 0;
                                                // The parent number comes first and must already be
                                                // the served one, or the sub-subject would be
                                                // attached to the wrong subject.
                                                GetServiceSousMatiere(I.GetListeProxies())->Creer(S.NumeroMatiereMere, S.Libelle, N);
                                                return N;
                                              });
    LSous.FMemeIdent = true;
    // The one rule of this list with a deletion function. That function receives no key
    // translator, which is why it finds the parent again by label and code.
    LSous.FSupprimer = &SupprimerSousMatiere;
    R.push_back(std::move(LSous));
  }
  {
    // A course's resource: a teacher or a class translated, any other resource left at 0.
    TRegleImportDastrel L = RegleCreation(
        TXiRelationCoursRessource::Classe(), {u"NumeroCours", u"GenreRessource", u"NumeroRessource"},
        {{u"NumeroCours", &TXiCours::Classe()},
         {u"NumeroRessource", u"GenreRessource",
          {{static_cast<Byte>(TypeGenreRessource::Professeur), &TXiProfesseur::Classe()},
           {static_cast<Byte>(TypeGenreRessource::Classe), &TXiClasse::Classe()}}}},
        [](TImportDastrelTable& I, const void* A) {
          // NumeroRessource can be read only together with GenreRessource: 7 with the kind
          // Professeur is looked up among the teachers, 7 with the kind Classe among the classes.
          // The kind is therefore part of the key and is passed to the service along with the
          // number.
          const TypeRelationCoursRessource& L = EnregistrementDastrel<TypeRelationCoursRessource>(A);
          Cardinal N = 0;
          GetServiceRelationCoursRessource(I.GetListeProxies())->Creer(L.NumeroCours, L.NumeroRessource, L.GenreRessource, N);
          return N;
        });
    L.FEResultatPasse = true;
    R.push_back(std::move(L));
  }
  R.push_back(RegleCreation(TXiRelationNiveauMetaMatiere::Classe(), {u"NumeroMetaMatiere", u"NumeroNiveau"},
                            {{u"NumeroMetaMatiere", &TXiMetaMatiere::Classe()}, {u"NumeroNiveau", &TXiNiveau::Classe()}},
                            [](TImportDastrelTable& I, const void* A) {
                              const TypeRelationNiveauMetaMatiere& L = EnregistrementDastrel<TypeRelationNiveauMetaMatiere>(A);
                              Cardinal N = 0;
                              // The level is passed first and the meta-subject second, the reverse
                              // of the key above. Keep this in mind when copying from another
                              // rule.
                              GetServiceRelationNiveauMetaMatiere(I.GetListeProxies())
                                  ->AffecterNiveauALaMetaMatiere(L.NumeroNiveau, L.NumeroMetaMatiere, N);
                              return N;
                            }));
  // All three key fields are references, so the same teacher and meta-subject may appear once for
  // each level.
  R.push_back(RegleCreation(TXiRelationProfMetaMatiere::Classe(), {u"NumeroProfesseur", u"NumeroMetaMatiere", u"NumeroNiveau"},
                            {{u"NumeroProfesseur", &TXiProfesseur::Classe()},
                             {u"NumeroMetaMatiere", &TXiMetaMatiere::Classe()},
                             {u"NumeroNiveau", &TXiNiveau::Classe()}},
                            [](TImportDastrelTable& I, const void* A) {
                              const TypeRelationProfMetaMatiere& L = EnregistrementDastrel<TypeRelationProfMetaMatiere>(A);
                              Cardinal N = 0;
                              GetServiceRelationProfMetaMatiere(I.GetListeProxies())
                                  ->Creer(L.NumeroProfesseur, L.NumeroMetaMatiere, L.NumeroNiveau, N);
                              return N;
                            }));
  // The label is both the whole key and the whole content passed to the service.
  R.push_back(RegleCreation(TXiSurMatiere::Classe(), {u"Libelle"}, {}, [](TImportDastrelTable& I, const void* A) {
    Cardinal N = 0;
    GetServiceSurMatiere(I.GetListeProxies())->Creer(EnregistrementDastrel<TypeSurMatiere>(A).Libelle, N);
    return N;
  }));
  return R;
}

}  // namespace qv
