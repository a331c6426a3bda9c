#include "school/services/core/ServicesBaseScolaire.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Classe.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "services/DansNiveau.h"
#include "services/ExceptionsServices.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"
#include "services/ServicesBase.h"
#include "tables/ResultatBase.h"
#include "store/NetXi.h"
#include "store/ResultatsNetXi.h"
#include "tables/BaseXi.h"
#include "tables/XiCS.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SOperationNonConstruite, u"Opération non construite : %s.%s")
QV_RESOURCESTRING(SNonImplementeeVeltrac, u"méthode de service non implémentée sur Veltrac")

}  // namespace

QV_DEFINIR_CLASSE(TServiceDorvan, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceVlt, TServiceDorvan)

TServiceDorvan::TServiceDorvan(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXiDor), FBaseXiDor(ABaseXiDor), FNetBase(ANetBase) {}

TServiceVlt::TServiceVlt(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXiVlt)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiVlt), FBaseXiVlt(ABaseXiVlt) {}

namespace {

// What DeclarerArticlesService declares on the proxy of one interface for one record parameter's
// name and one record type, in its order: kept once every declaration of a first proxy was
// checked on the descriptions every proxy of the interface builds (none of the operations built
// yet). A later proxy of the interface then gets them without the checks, each operation built
// on it in full. Kept for the program's life (never freed): a proxy keeps the names by address.
struct TArticleDeclare {
  TGenreConversion Genre;
  Integer Position;
  String Methode;
  String Parametre;
};
struct TArticlesDeclares {
  const TInfosInterfaceService* Interface;
  String NomEnregistrement;
  const TInfoType* TypeArticle;
  std::vector<TArticleDeclare> Declarations;
};

std::mutex& VerrouArticlesDeclares() {
  static std::mutex LVerrou;
  return LVerrou;
}
std::vector<std::unique_ptr<TArticlesDeclares>>& ArticlesDeclares() {
  static auto* LDeclares = new std::vector<std::unique_ptr<TArticlesDeclares>>();
  return *LDeclares;
}

const TArticlesDeclares* ArticlesDeclaresDe(const TInfosInterfaceService& AInterface, const String& ANomEnregistrement,
                                            const TInfoType* ATypeArticle) {
  const std::lock_guard<std::mutex> Verrou(VerrouArticlesDeclares());
  for (const auto& D : ArticlesDeclares())
    if (D->Interface == &AInterface && D->TypeArticle == ATypeArticle && D->NomEnregistrement == ANomEnregistrement)
      return D.get();
  return nullptr;
}

}  // namespace

void DeclarerArticlesService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                             TXiClientServeur_* ATable, const String& ANomEnregistrement) {
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AInterface.Guid()).get());
  if (!Proxy) return;
  TProxyAutoServiceInvocable* Auto = ProxyAuto(Proxy);
  if (Auto && Auto->InfosService() != &AInterface) Auto = nullptr;
  const TInfoType* TypeArticle = ATable ? ATable->Descripteur().FInfoType : nullptr;
  if (const TArticlesDeclares* Declares = Auto ? ArticlesDeclaresDe(AInterface, ANomEnregistrement, TypeArticle) : nullptr) {
    Auto->PrevoirDeclarationsDifferees(Declares->Declarations.size());
    for (const TArticleDeclare& D : Declares->Declarations) {
      if (Auto->DiffererSerialisateur(D.Position, D.Parametre,
                                      D.Genre == TGenreConversion::Enregistrement ? FabriqueArticle(ATable)
                                                                                  : FabriqueNumeroArticle(ATable)))
        continue;
      DeclarerConversion(Proxy, D.Genre, D.Methode, D.Parametre, ATable);
    }
    return;
  }
  // Kept when every operation was still to be built on this proxy.
  auto Nouveaux = Auto ? std::make_unique<TArticlesDeclares>() : nullptr;
  for (Integer I = 0; I < AInterface.NombreMethodes(); ++I) {
    const TMethodeService* Methode = AInterface.Methode(I);
    if (!Methode) continue;
    for (const String& Parametre : Methode->FNomsParametres) {
      const TGenreConversion Genre = Parametre.starts_with(u"ANumero") || Parametre.starts_with(u"ATableau")
                                         ? TGenreConversion::Numero
                                         : TGenreConversion::Enregistrement;
      if (Genre == TGenreConversion::Enregistrement && Parametre != ANomEnregistrement) continue;
      const String Nom = Parametre.starts_with(u"ATableau") ? Parametre + u".Elements" : Parametre;
      DeclarerConversion(Proxy, Genre, Methode->FNom, Nom, ATable);
      if (!Nouveaux) continue;
      const Integer Position = Auto->PositionMethode(Methode->FNom);
      if (Auto->MethodeConstruite(Position))
        Nouveaux.reset();
      else
        Nouveaux->Declarations.push_back({Genre, Position, Methode->FNom, Nom});
    }
  }
  if (!Nouveaux) return;
  Nouveaux->Interface = &AInterface;
  Nouveaux->NomEnregistrement = ANomEnregistrement;
  Nouveaux->TypeArticle = TypeArticle;
  const std::lock_guard<std::mutex> Verrou(VerrouArticlesDeclares());
  ArticlesDeclares().push_back(std::move(Nouveaux));
}

TCardinalDynArray EvenementsInternetDIndividu(TBaseXi* ABase, TypeGenreIndividu AGenre, Cardinal ANumero) {
  const auto* Evenements = TableDeBase<TXiInternetEvenement>(ABase);
  TypeInternetEvenement LCle{};
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = ANumero;
  return Evenements->ListeNumerosDeCle(Evenements->FIndexIndividu, LCle, 2);
}

void SupprimerArticleVerifie(TXiClientServeur_* ATable, Cardinal ANumero) {
  TServicesBase::VerifierArticleSupprimable(ATable, ANumero);
  ATable->Supprimer(ANumero);
}

void LeverModificationImpossible(TXiClientServeur_* ATable) {
  const TRef<IResultat> Refus(
      Construire<TResultatBaseModificationImpossible>(true, dynamic_cast<TNetXi*>(ATable->GetPersistance().get())));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

void LeverContexteIncorrect() {
  const TRef<IResultat> Refus(Construire<TResultatBaseContexteIncorrect>(true));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

void LeverCreationImpossible(TXiClientServeur_* ATable) {
  const TRef<IResultat> Refus(
      Construire<TResultatBaseCreationImpossible>(true, dynamic_cast<TNetXi*>(ATable->GetPersistance().get())));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

void LeverOperationNonConstruite(const char16_t* AInterface, const char16_t* AOperation) {
  throw Exception(Texte(SOperationNonConstruite, {String(AInterface), String(AOperation)}));
}

void LeverMethodeNonImplementeeVeltrac() { throw EOperationNonApplicable(Texte(SNonImplementeeVeltrac)); }

namespace {

// The partial result given by the caller: there from the start.
class TPartielDonne {
 public:
  TPartielDonne(const TRef<IEditionResultatOperationTableau>& APartiel, TXiClientServeur_* ATable) : FPartiel(APartiel) {
    FPartiel->SetTable(ATable);
  }
  IEditionResultatOperationTableau* Obtenir() { return FPartiel.get(); }
  void AjouterSucces() { FPartiel->AjouterSucces(); }
  void DonnerResultat(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
    FPartiel->DonnerResultat(AResultat, AOption);
  }

 private:
  const TRef<IEditionResultatOperationTableau>& FPartiel;
};

// The partial result of a kind, made at the first failure, or at the end when the option asks for
// the successes: a call in which every element succeeds makes none, and gives what an empty
// partial result gives (nothing). The successes counted before it is made are added to it then.
class TPartielDiffere {
 public:
  TPartielDiffere(TGenreOperationTableau AGenre, TXiClientServeur_* ATable) : FGenre(AGenre), FTable(ATable) {}
  IEditionResultatOperationTableau* Obtenir() {
    if (!FPartiel) {
      FPartiel = FGenre == TGenreOperationTableau::Creation       ? CreerResultatBaseCreationTableauPartielle(true)
                 : FGenre == TGenreOperationTableau::Modification ? CreerResultatBaseModificationTableauPartielle(true)
                                                                  : CreerResultatBaseSuppressionTableauPartielle(true);
      FPartiel->SetTable(FTable);
      for (; FSucces > 0; --FSucces) FPartiel->AjouterSucces();
    }
    return FPartiel.get();
  }
  void AjouterSucces() {
    if (FPartiel)
      FPartiel->AjouterSucces();
    else
      ++FSucces;
  }
  void DonnerResultat(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
    if (!FPartiel && AOption != OOT_ContinuerSiErreurRetourSucces)
      AResultat = nullptr;
    else
      Obtenir()->DonnerResultat(AResultat, AOption);
  }

 private:
  TGenreOperationTableau FGenre;
  TXiClientServeur_* FTable;
  TRef<IEditionResultatOperationTableau> FPartiel;
  Integer FSucces = 0;
};

template <class TPartiel>
TRef<IResultat> ParcourirOperationTableau(TServicesBaseTransactionnel* AService, TPartiel& APartiel,
                                          const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                          const std::function<void(Cardinal)>& AOperation, bool ACompterSucces,
                                          bool AAnnulerElementEchoue) {
  // The call's level. While it holds no element's work it serves as the next element's own
  // level: rolled back alone when that element fails, before the failure is recorded, and opened
  // again for the elements after it. A call on one number opens no nested level, a longer one
  // none for its first number.
  TRef<ITransactionBase> LAppel = AService->DebuterTransaction();
  bool LAppelVide = true;
  // The level of the element before, ended: opened again for the next element when nothing
  // else holds it (the same level as a new one, without a level object made each time).
  TRef<ITransactionBase> LNiveauFini;
  try {
    for (const Cardinal Numero : ANumeros) {
      // A failed element leaves nothing behind, whatever the option, unless the caller keeps
      // what it did before failing.
      const bool LDansAppel = AAnnulerElementEchoue && LAppelVide;
      try {
        if (LDansAppel) {
          AOperation(Numero);
          LAppelVide = false;
        } else if (AAnnulerElementEchoue) {
          TRef<ITransactionBase> LNiveau = AService->RouvrirTransaction(LNiveauFini);
          DansNiveauOuvert(LNiveau, [&] { AOperation(Numero); });
          LNiveauFini = std::move(LNiveau);
        } else {
          AOperation(Numero);
        }
      } catch (Exception& E) {
        if (LDansAppel) {
          const TRef<ITransactionBase> LAnnule = std::move(LAppel);
          LAppel = nullptr;
          if (LAnnule) LAnnule->Annuler();
        }
        // Raises the partial result itself when the option stops at the first error.
        APartiel.Obtenir()->AjouterException(E, Numero, AOption);
        if (LDansAppel) LAppel = AService->DebuterTransaction();
        continue;
      }
      if (ACompterSucces) APartiel.AjouterSucces();
    }
  } catch (...) {
    if (LAppel) LAppel->Annuler();
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(LAppel, nullptr);
  TRef<IResultat> Resultat;
  APartiel.DonnerResultat(Resultat, AOption);
  return Resultat;
}

}  // namespace

TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                 TGenreOperationTableau AGenre, const std::vector<Cardinal>& ANumeros,
                                 TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation,
                                 bool ACompterSucces) {
  if (AOption > OOT_ContinuerSiErreurRetourSucces) throw ERangeError(u"TypeOptionOperationTableau");
  TPartielDiffere LPartiel(AGenre, ATable);
  return ParcourirOperationTableau(AService, LPartiel, ANumeros, AOption, AOperation, ACompterSucces, true);
}

TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService,
                                 const TRef<IEditionResultatOperationTableau>& APartiel, TXiClientServeur_* ATable,
                                 const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<void(Cardinal)>& AOperation, bool ACompterSucces,
                                 bool AAnnulerElementEchoue) {
  if (AOption > OOT_ContinuerSiErreurRetourSucces) throw ERangeError(u"TypeOptionOperationTableau");
  TPartielDonne LPartiel(APartiel, ATable);
  return ParcourirOperationTableau(AService, LPartiel, ANumeros, AOption, AOperation, ACompterSucces,
                                   AAnnulerElementEchoue);
}

TRef<IResultat> OperationTableauEnUnNiveau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                           const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                           const std::function<TRef<IEditionResultatOperationTableau>()>& ACreerPartiel,
                                           const std::function<bool(Cardinal)>& AOperation) {
  if (AOption > OOT_ContinuerSiErreurRetourSucces) throw ERangeError(u"TypeOptionOperationTableau");
  // Without a transaction manager nothing could be rolled back: each element as OperationTableau
  // runs it.
  if (TRef<ITransactionBase> LNiveau = AService->DebuterTransaction()) {
    Integer LSucces = 0;
    bool LFait = true;
    try {
      for (const Cardinal Numero : ANumeros) {
        try {
          if (AOperation(Numero)) ++LSucces;
        } catch (Exception& E) {
          LNiveau->Annuler();
          LFait = false;
          // Stopping at the first error, the element-by-element run would do the same elements
          // again, fail on this one as it did, raise what it recorded and undo them all: the
          // same partial result raised from here. A failure that stands for no error (a
          // cancellation) lets the elements after it go on: that run is needed then.
          if (AOption == OOT_AnnulerSiErreur) {
            const TRef<IEditionResultatOperationTableau> LPartiel = ACreerPartiel();
            LPartiel->SetTable(ATable);
            for (; LSucces > 0; --LSucces) LPartiel->AjouterSucces();
            LPartiel->AjouterException(E, Numero, AOption);
          }
          break;
        }
      }
    } catch (...) {
      if (LFait) LNiveau->Annuler();
      throw;
    }
    if (LFait) {
      TServicesBaseTransactionnel::TerminerTransaction(LNiveau, nullptr);
      // A partial result of successes alone gives nothing unless the option asks for them.
      if (AOption != OOT_ContinuerSiErreurRetourSucces) return nullptr;
      const TRef<IEditionResultatOperationTableau> LPartiel = ACreerPartiel();
      LPartiel->SetTable(ATable);
      for (; LSucces > 0; --LSucces) LPartiel->AjouterSucces();
      TRef<IResultat> Resultat;
      LPartiel->DonnerResultat(Resultat, AOption);
      return Resultat;
    }
  }
  const TRef<IEditionResultatOperationTableau> LPartiel = ACreerPartiel();
  return OperationTableau(
      AService, LPartiel, ATable, ANumeros, AOption,
      [&](Cardinal N) {
        if (AOperation(N)) LPartiel->AjouterSucces();
      },
      false);
}

TRef<IResultat> SupprimerTableauArticlesEnUnNiveau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                                   const std::vector<Cardinal>& ANumeros,
                                                   TypeOptionOperationTableau AOption,
                                                   const std::function<void(Cardinal)>& ASupprimer,
                                                   bool ACompterSucces) {
  return OperationTableauEnUnNiveau(
      AService, ATable, ANumeros, AOption, [] { return CreerResultatBaseSuppressionTableauPartielle(true); },
      [&](Cardinal N) {
        ASupprimer(N);
        return ACompterSucces;
      });
}

TRef<IResultat> SupprimerTableauArticles(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(Cardinal)>& ASupprimer) {
  return OperationTableau(AService, ATable, TGenreOperationTableau::Suppression, ANumeros, AOption, ASupprimer);
}

Integer MasqueServicesBaseScolaire() { return CMasqueServicesBaseScolaire; }

void SupprimerArticleAvecCascade(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, Cardinal N,
                                 bool AVerifierSupprimable, const std::function<void()>& ACascade) {
  if (AVerifierSupprimable)
    TServicesBase::VerifierArticleSupprimable(ATable, N);
  else
    TXi_::VerifierArticle(ATable, N, false);
  // Handed over by reference: a closure of three references is more than a function object
  // holds in place, and would be copied to the heap at each deletion.
  const auto LTravail = [&] {
    ACascade();
    ATable->Supprimer(N);
  };
  DansTransaction(AService, std::cref(LTravail));
}

}  // namespace qv
