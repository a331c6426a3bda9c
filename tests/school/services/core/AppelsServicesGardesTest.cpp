// Guarded calls over a small service of the current base's civilities, kind by kind, and the
// base journal's routines built on them: a Boolean for every outcome, nothing half-done left by a
// failing operation, the caller's own transaction untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/objets/Version.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/JournalBase.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "tests/school/services/core/ServiceEssaiGarde.interface.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "services/ResultatsServices.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

// Over the civilities: a name "" is written, then refused (the change already made); a name "!"
// is written, then something that is no exception of the program is raised.
class TServiceEssaiGarde : public TServicesBaseTransactionnel, public virtual IServiceEssaiGarde {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEssaiGarde)
 public:
  TServiceEssaiGarde(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServicesBaseTransactionnel(AListe, ABase), FTable(TableDeBase<TXiCivilite>(ABase)) {
    Recenser<IServiceEssaiGarde>(cMasqueServiceServeurSeul);
  }
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    TypeCivilite C;
    FTable->InitialiserContenu(C);
    C.Nom = ANom;
    ANumeroCree = FTable->Creer(C);
  }
  void ModifierNom(Cardinal ANumero, const String& ANom) override {
    ModifierArticleVerifie(FTable, ANumero, [&](TypeCivilite& C) { C.Nom = ANom; });
    if (ANom.empty()) throw Exception(u"Nom vide");
    if (ANom == u"!") throw 7;
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    return SupprimerTableauArticles(this, FTable, ATableau, AOption, [this](Cardinal N) { SupprimerArticleVerifie(FTable, N); });
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    return SupprimerTableau(FTable->ListeNumeros(), AOption);
  }

 private:
  TXiCivilite* FTable;
};

int GRecherches = 0;
TRef<IServiceEssaiGarde> GetServiceEssaiGarde(const TListeProxiesServicesInvocables* AListe) {
  ++GRecherches;
  return ServiceRecense<IServiceEssaiGarde>(AListe);
}

// The guarded functions of the service, one per kind, as the features' own are written.
bool ModifierEssaiNom(Cardinal ANumero, const String& ANom) {
  return AppelGarde(&GetServiceEssaiGarde, [&](IServiceEssaiGarde& S) { S.ModifierNom(ANumero, ANom); });
}
bool CreerEssai(const String& ANom) {
  return AppelGardeCreation<TXiCivilite>(&GetServiceEssaiGarde,
                                        [&](IServiceEssaiGarde& S, Cardinal& N) { S.Creer(ANom, N); });
}
bool SupprimerEssaiTableau(const TCardinalDynArray& ATableau) {
  return AppelGardeTableau(&GetServiceEssaiGarde, ATableau,
                           [](IServiceEssaiGarde& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}
bool SupprimerToutesEssais() {
  return AppelGardeToutes(&GetServiceEssaiGarde,
                          [](IServiceEssaiGarde& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

class AppelsServicesGardes : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceEssaiGarde>(Liste(), FBase);
    Creer<TServiceInformationBase>(Liste(), FNetBase, FBase);
    GRecherches = 0;
  }
  TXiCivilite& Civilites() { return *FBase->Table<TXiCivilite>(); }
  TXiInformationBase& Journal() { return *FBase->Table<TXiInformationBase>(); }
  Cardinal Civilite(const String& ANom) {
    TypeCivilite C;
    Civilites().InitialiserContenu(C);
    C.Nom = ANom;
    return Civilites().Creer(C);
  }
  String Nom(Cardinal N) { return Civilites().Lire(N).Nom; }
  Cardinal Courante() { return Civilites().Courant().NumeroArticleCourant(); }
};

TEST_F(AppelsServicesGardes, ChaqueGenreRendUnBooleen) {
  const Cardinal A = Civilite(u"A"), B = Civilite(u"B"), Defaut = Civilite(u"Défaut");
  Civilites().AjouterCivilitePredefinie(Defaut);
  Civilites().Courant().Acceder(A);
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Attendu;
    std::function<void()> Verifier;
  };
  const std::vector<TCas> Cas = {
      {"P done", [&] { return ModifierEssaiNom(A, u"A2"); }, true, [&] { EXPECT_EQ(Nom(A), u"A2"); }},
      {"P no such record", [&] { return ModifierEssaiNom(999, u"X"); }, false, [] {}},
      {"P default record", [&] { return ModifierEssaiNom(Defaut, u"X"); }, false,
       [&] { EXPECT_EQ(Nom(Defaut), u"Défaut"); }},
      {"P partial write undone", [&] { return ModifierEssaiNom(B, u""); }, false, [&] { EXPECT_EQ(Nom(B), u"B"); }},
      {"P no program exception", [&] { return ModifierEssaiNom(B, u"!"); }, false, [&] { EXPECT_EQ(Nom(B), u"B"); }},
      {"C new record current", [&] { return CreerEssai(u"C"); }, true,
       [&] { EXPECT_EQ(Nom(Courante()), u"C"); }},
      {"C refused keeps the current record", [&] {
         Civilites().Courant().Acceder(A);
         return CreerEssai(u"C");
       }, false, [&] { EXPECT_EQ(Courante(), A); }},
      {"T empty, no service fetched", [&] { return SupprimerEssaiTableau({}); }, true,
       [&] { EXPECT_EQ(GRecherches, 0); }},
      {"T one failing, the others done", [&] { return SupprimerEssaiTableau({Defaut, B}); }, false, [&] {
         EXPECT_TRUE(Civilites().ArticleExiste(Defaut));
         EXPECT_FALSE(Civilites().ArticleExiste(B));
       }},
      {"A one failing", [&] { return SupprimerToutesEssais(); }, false, [&] {
         EXPECT_EQ(Civilites().ListeNumeros(), TCardinalDynArray{Defaut});
       }},
      {"T all done", [&] {
         Civilites().NumerosCivilitesPredefinies.Vider();
         return SupprimerEssaiTableau({Defaut});
       }, true, [&] { EXPECT_EQ(Civilites().NombreArticles(), 0); }},
      {"A all done", [&] { return SupprimerToutesEssais(); }, true, [] {}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    GRecherches = 0;
    EXPECT_EQ(C.Appel(), C.Attendu);
    C.Verifier();
  }
  // A list without the service, a base without a list.
  Liste()->DefinirProxy(IServiceEssaiGarde::IID, nullptr);
  EXPECT_FALSE(CreerEssai(u"D"));
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(SupprimerToutesEssais());
  TSetupBaseXi::SetServices(FBase, Liste());
}

// A refusal is what a guarded call expects: only what is no exception of the program reaches
// the event journal, its change undone all the same.
TEST_F(AppelsServicesGardes, SeuleUneFauteVaAuJournalDesEvenements) {
  TJournauxEssaiPublies Journaux;
  const Cardinal B = Civilite(u"B");
  EXPECT_FALSE(ModifierEssaiNom(B, u""));
  EXPECT_FALSE(ModifierEssaiNom(999, u"X"));
  EXPECT_TRUE(Journaux->FEntrees.empty());
  EXPECT_FALSE(ModifierEssaiNom(B, u"!"));
  EXPECT_EQ(Nom(B), u"B");
  EXPECT_EQ(Journaux->FEntrees,
            std::vector<String>{u"Base|Anomalie|AppelGarde : exception ignorée|exception inconnue|1"});
}

TEST_F(AppelsServicesGardes, LaTransactionDeLAppelantContinue) {
  const Cardinal A = Civilite(u"A");
  const TRef<ITransactionBase> Appelant = FBase->DebuterTransaction(cModeTransactionNormal);
  const Cardinal Avant = Civilite(u"Avant");
  EXPECT_FALSE(ModifierEssaiNom(A, u""));
  EXPECT_EQ(Nom(A), u"A");
  EXPECT_TRUE(ModifierEssaiNom(A, u"A2"));
  Appelant->Valider();
  EXPECT_EQ(Nom(Avant), u"Avant");
  EXPECT_EQ(Nom(A), u"A2");
}

// An array operation's element that fails after a change leaves nothing, wherever it stands in
// the array (the first one too), and the others' changes stay; under OOT_AnnulerSiErreur a
// failure undoes the whole call, and an exception of no program type undoes it and goes on.
TEST_F(AppelsServicesGardes, UnElementEchoueApresUnChangementNeLaisseRien) {
  auto* Service = dynamic_cast<TServicesBaseTransactionnel*>(ServiceRecense<IServiceEssaiGarde>(Liste()).get());
  ASSERT_NE(Service, nullptr);
  // 'e': renamed, then a program exception; 'x': renamed, then another exception; '.': renamed.
  Integer LCrees = 0;
  std::map<Cardinal, String> Origines;
  const auto Avant = [&](Cardinal N) { return Origines.at(N); };
  const auto Executer = [&](const std::string& AEchecs, TypeOptionOperationTableau AOption,
                            std::vector<Cardinal>& ANumeros) {
    ANumeros.clear();
    for (size_t I = 0; I < AEchecs.size(); ++I) {
      String LNom = u"C";
      LNom += IntToStr(++LCrees);
      ANumeros.push_back(Civilite(LNom));
      Origines[ANumeros.back()] = LNom;
    }
    return OperationTableau(Service, &Civilites(), TGenreOperationTableau::Modification, ANumeros, AOption,
                            [&](Cardinal N) {
                              TypeCivilite C = Civilites().Lire(N);
                              C.Nom += u"'";
                              Civilites().Modifier(N, C);
                              const char Genre = AEchecs[static_cast<size_t>(
                                  std::find(ANumeros.begin(), ANumeros.end(), N) - ANumeros.begin())];
                              if (Genre == 'e') throw Exception(u"Refus");
                              if (Genre == 'x') throw 7;
                            });
  };
  for (const std::string Echecs : {"e", ".", "e.", ".e", "ee.", ".e.", "e.e"}) {
    SCOPED_TRACE(Echecs);
    std::vector<Cardinal> Numeros;
    const TRef<IResultat> R = Executer(Echecs, OOT_ContinuerSiErreur, Numeros);
    TCardinalDynArray EnErreur, Attendus;
    NumerosEnErreurDuResultat(R.get(), EnErreur);
    for (size_t I = 0; I < Echecs.size(); ++I) {
      EXPECT_EQ(Nom(Numeros[I]), Echecs[I] == 'e' ? Avant(Numeros[I]) : Avant(Numeros[I]) + u"'") << I;
      if (Echecs[I] == 'e') Attendus.push_back(Numeros[I]);
    }
    EXPECT_EQ(EnErreur, Attendus);
  }
  for (const std::string Echecs : {"e.", ".e"}) {
    SCOPED_TRACE(Echecs);
    std::vector<Cardinal> Numeros;
    EXPECT_ANY_THROW(Executer(Echecs, OOT_AnnulerSiErreur, Numeros));
    for (const Cardinal N : Numeros) EXPECT_EQ(Nom(N), Avant(N));
  }
  for (const std::string Echecs : {"x.", ".x"}) {
    SCOPED_TRACE(Echecs);
    std::vector<Cardinal> Numeros;
    EXPECT_THROW(Executer(Echecs, OOT_ContinuerSiErreur, Numeros), int);
    for (const Cardinal N : Numeros) EXPECT_EQ(Nom(N), Avant(N));
  }
}

// An array operation's result counts the elements done, those before the first failure as well
// as those after it, and names the failed ones; a call without failure gives no result, unless the
// option asks for the successes; under OOT_AnnulerSiErreur the result raised counts the elements
// done before the failure.
TEST_F(AppelsServicesGardes, LeResultatDUnTableauCompteSesSucces) {
  auto* Service = dynamic_cast<TServicesBaseTransactionnel*>(ServiceRecense<IServiceEssaiGarde>(Liste()).get());
  ASSERT_NE(Service, nullptr);
  Integer LCrees = 0;
  // 'e' fails, '.' succeeds; the numbers of those that fail.
  const auto Executer = [&](const std::string& AEchecs, TypeOptionOperationTableau AOption,
                            TCardinalDynArray& AEchoues) {
    std::vector<Cardinal> LNumeros;
    AEchoues.clear();
    for (const char C : AEchecs) {
      String LNom = u"R";
      LNom += IntToStr(++LCrees);
      LNumeros.push_back(Civilite(LNom));
      if (C == 'e') AEchoues.push_back(LNumeros.back());
    }
    return OperationTableau(Service, &Civilites(), TGenreOperationTableau::Suppression, LNumeros, AOption,
                            [&](Cardinal N) {
                              if (std::find(AEchoues.begin(), AEchoues.end(), N) != AEchoues.end())
                                throw Exception(u"Refus");
                            });
  };
  struct TCas {
    const char* Echecs;
    TypeOptionOperationTableau Option;
    bool AvecResultat;
    Integer Succes;
  };
  for (const TCas& Cas : {TCas{"...", OOT_ContinuerSiErreur, false, 0}, TCas{"..", OOT_ContinuerSiErreurRetourSucces, true, 2},
                          TCas{"", OOT_ContinuerSiErreurRetourSucces, true, 0}, TCas{"..e.", OOT_ContinuerSiErreur, true, 3},
                          TCas{"e..", OOT_ContinuerSiErreurRetourSucces, true, 2}, TCas{".e.e", OOT_ContinuerSiErreur, true, 2}}) {
    SCOPED_TRACE(testing::Message() << Cas.Echecs << " " << static_cast<int>(Cas.Option));
    TCardinalDynArray LEchoues, LEnErreur;
    const TRef<IResultat> R = Executer(Cas.Echecs, Cas.Option, LEchoues);
    ASSERT_EQ(static_cast<bool>(R), Cas.AvecResultat);
    if (!R) continue;
    const TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(R.get());
    ASSERT_TRUE(RT);
    EXPECT_EQ(RT->NbSucces(), Cas.Succes);
    RT->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, LEchoues);
  }
  TCardinalDynArray LEchoues;
  try {
    Executer("..e.", OOT_AnnulerSiErreur, LEchoues);
    ADD_FAILURE() << "no result raised";
  } catch (EResultat& E) {
    const TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(E.GetResultat());
    ASSERT_TRUE(RT);
    EXPECT_EQ(RT->NbSucces(), 2);
    TCardinalDynArray LEnErreur;
    RT->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, LEchoues);
  }
}

// The deletion over an array in one level leaves what the element-by-element frame leaves and
// reports what it reports, for every option, counted or not: failures first, in the middle and
// last, an error, a cancellation that is no error (the elements after it go on even when the
// option stops at errors), and an exception that is not the program's. Where nothing has to be
// undone alone (no failure, or a stop at the first error) each element runs once.
TEST_F(AppelsServicesGardes, UnTableauEnUnNiveauFaitCeQueFaitLeTableauElementParElement) {
  auto* Service = dynamic_cast<TServicesBaseTransactionnel*>(ServiceRecense<IServiceEssaiGarde>(Liste()).get());
  ASSERT_NE(Service, nullptr);
  // '.' renamed; 'e' renamed, then an error; 'a' renamed, then a cancellation without error;
  // 'x' renamed, then an exception of no program class.
  struct TIssue {
    std::vector<bool> Renommes;
    int Genre = 0;  // 0 no result, 1 a result, 2 a result raised, 3 another exception
    Integer Succes = 0;
    std::vector<size_t> EnErreur, Annules;
    int Executions = 0;
    bool operator==(const TIssue&) const = default;
  };
  Integer LCrees = 0;
  const auto Executer = [&](const std::string& AElements, TypeOptionOperationTableau AOption, bool ACompter,
                            bool AEnUnNiveau) {
    std::vector<Cardinal> LNumeros;
    for (size_t I = 0; I < AElements.size(); ++I) {
      String LNom = u"T";
      LNom += IntToStr(++LCrees);
      LNumeros.push_back(Civilite(LNom));
    }
    const std::vector<String> LAvant = [&] {
      std::vector<String> V;
      for (const Cardinal N : LNumeros) V.push_back(Nom(N));
      return V;
    }();
    const auto Position = [&](Cardinal N) {
      return static_cast<size_t>(std::find(LNumeros.begin(), LNumeros.end(), N) - LNumeros.begin());
    };
    TIssue R;
    const auto LSupprimer = [&](Cardinal N) {
      ++R.Executions;
      TypeCivilite C = Civilites().Lire(N);
      C.Nom += u"'";
      Civilites().Modifier(N, C);
      switch (AElements[Position(N)]) {
        case 'e': throw Exception(u"Refus");
        case 'a': throw EResultat(TRef<IResultat>(Construire<TResultatBaseAnnulationTraitementSansErreur>(true)));
        case 'x': throw 7;
        default: break;
      }
    };
    const auto Lire = [&](IResultat* AResultat) {
      const TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(AResultat);
      if (!RT) return;
      R.Succes = RT->NbSucces();
      TCardinalDynArray L;
      RT->GetNumerosEnErreur(L);
      for (const Cardinal N : L) R.EnErreur.push_back(Position(N));
      RT->GetNumerosAnnules(L);
      for (const Cardinal N : L) R.Annules.push_back(Position(N));
    };
    try {
      const TRef<IResultat> Resultat =
          AEnUnNiveau ? SupprimerTableauArticlesEnUnNiveau(Service, &Civilites(), LNumeros, AOption, LSupprimer, ACompter)
                      : OperationTableau(Service, &Civilites(), TGenreOperationTableau::Suppression, LNumeros, AOption,
                                         LSupprimer, ACompter);
      R.Genre = Resultat ? 1 : 0;
      Lire(Resultat.get());
    } catch (EResultat& E) {
      R.Genre = 2;
      Lire(E.GetResultat().get());
    } catch (int) {
      R.Genre = 3;
    }
    for (size_t I = 0; I < LNumeros.size(); ++I) R.Renommes.push_back(Nom(LNumeros[I]) != LAvant[I]);
    return R;
  };
  for (const std::string Elements :
       {"", ".", "...", "e", ".e", "e..", "..e", ".e.e", "a", "a..", ".a.", ".a.e", "e.a", "x.", ".x", ".a.x"})
    for (const TypeOptionOperationTableau Option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
      for (const bool Compter : {true, false}) {
        SCOPED_TRACE(testing::Message() << '"' << Elements << "\" " << static_cast<int>(Option) << " " << Compter);
        const TIssue Attendue = Executer(Elements, Option, Compter, false);
        TIssue Obtenue = Executer(Elements, Option, Compter, true);
        const size_t Echec = Elements.find_first_of("eax");
        const bool UneFois =
            Echec == std::string::npos || (Option == OOT_AnnulerSiErreur && Elements[Echec] == 'e');
        if (UneFois) {
          EXPECT_EQ(Obtenue.Executions, Attendue.Executions);
        }
        Obtenue.Executions = Attendue.Executions;
        EXPECT_EQ(Obtenue, Attendue);
      }
  // The frame checked against itself would pass whatever it did: two cases written out.
  const TIssue Arret = Executer("..e.", OOT_AnnulerSiErreur, true, true);
  EXPECT_EQ(Arret.Genre, 2);
  EXPECT_EQ(Arret.Succes, 2);
  EXPECT_EQ(Arret.EnErreur, std::vector<size_t>{2});
  EXPECT_EQ(Arret.Renommes, std::vector<bool>(4, false));
  EXPECT_EQ(Arret.Executions, 3);
  const TIssue Suite = Executer(".e.a", OOT_ContinuerSiErreur, true, true);
  EXPECT_EQ(Suite.Genre, 1);
  EXPECT_EQ(Suite.Succes, 2);
  EXPECT_EQ(Suite.EnErreur, std::vector<size_t>{1});
  EXPECT_EQ(Suite.Annules, std::vector<size_t>{3});
  EXPECT_EQ(Suite.Renommes, (std::vector<bool>{true, false, true, false}));
}

// A journal whose service raises at every creation and deletion.
class TJournalEchouant : public TServiceInformationBase {
 public:
  using TServiceInformationBase::TServiceInformationBase;
  void CreerSurModele(TypeInformationBase&, Boolean, Cardinal&) override { throw Exception(u"Refus"); }
  void Creer(TypeInfoBaseOperation, Cardinal&) override { throw Exception(u"Refus"); }
  void Supprimer(Cardinal) override { throw Exception(u"Refus"); }
};

TEST_F(AppelsServicesGardes, LesRoutinesDuJournal) {
  const TypeVersion V20 = CreerVersion({20, 0, 0, 3, 9}, u"VLT");
  ASSERT_TRUE(EnregistrerOperationInformationBase(IBO_ImportSTSMaj));
  ASSERT_TRUE(EnregistrerResultatOperationInformationBase(IBO_ImportSTSMaj, false));
  ASSERT_TRUE(EnregistrerResultatOperationInformationBase(IBO_ImportSTSNouveaux, true));
  ASSERT_TRUE(EnregistrerConversionInformationBase(IBO_Conversion, V20));
  std::vector<TypeInformationBase> E;
  for (Cardinal N : Journal().ListeNumeros()) E.push_back(Journal().Lire(N));
  ASSERT_EQ(E.size(), 4u);
  EXPECT_EQ(E[0].Operation, IBO_ImportSTSMaj);
  EXPECT_EQ(E[1].ResultatOperation, IBR_Ok);
  EXPECT_EQ(E[2].Operation, IBO_ImportSTSNouveaux);
  EXPECT_EQ(E[2].ResultatOperation, IBR_Echec);
  EXPECT_EQ(E[3].ResultatOperation, IBR_Ok);
  EXPECT_EQ(E[3].ComplementInfo, u"");
  EXPECT_EQ(E[3].BaseInfo, (TypeInfoBaseVersion{u"VLT", 20, 0, 0, 3}));

  // The application's hook records a conversion in the current base's journal.
  InstallerEnregistrementConversionsBase();
  EXPECT_TRUE(EnregistrerConversionBaseCourante(V20));
  DefinirEnregistrementConversionBase({});
  EXPECT_EQ(Journal().NombreArticles(), 5);

  const Cardinal Dernier = Journal().ListeNumeros().back();
  EXPECT_TRUE(SupprimerInformationBase(Dernier));
  EXPECT_FALSE(SupprimerInformationBase(Dernier));

  // Each false when the service raises, then when it is missing; nothing recorded.
  const std::vector<std::function<bool()>> Routines = {
      [] { return EnregistrerOperationInformationBase(IBO_Creation); },
      [] { return EnregistrerResultatOperationInformationBase(IBO_Creation, true); },
      [&] { return EnregistrerConversionInformationBase(IBO_Conversion, V20); },
      [&] { return SupprimerInformationBase(Journal().ListeNumeros().front()); }};
  Creer<TJournalEchouant>(Liste(), FNetBase, FBase);
  for (const auto& R : Routines) EXPECT_FALSE(R());
  Liste()->DefinirProxy(IServiceInformationBase::IID, nullptr);
  for (const auto& R : Routines) EXPECT_FALSE(R());
  EXPECT_EQ(Journal().NombreArticles(), 4);
}

}  // namespace
}  // namespace test
}  // namespace qv
