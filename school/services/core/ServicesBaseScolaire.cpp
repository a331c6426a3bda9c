#include "school/services/core/ServicesBaseScolaire.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Classe.h"
#include "core/base/ConversionMemorisee.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/contacts/TableDor_InternetEvenement.h"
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
QV_RESOURCESTRING(STableAbsente, u"Table absente de la base : %s")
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

// ATable's article numbers, or its whole articles, declared on a parameter.
void DeclarerConversion(TProxyGeneriqueServiceInvocable* AProxy, TGenreConversion AGenre, const String& AMethode,
                        const String& AParametre, TXiClientServeur_* ATable) {
  if (AGenre == TGenreConversion::Enregistrement)
    DeclarerSerialisateurArticle(AProxy, AMethode, AParametre, ATable);
  else
    DeclarerParametreNumeroArticle(AProxy, AMethode, AParametre, ATable);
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

namespace {

// A base's service list is made again at each emptying of its tables, its proxies' conversions
// with it. What DeclarerConversionsService declares on the proxy of one interface for one list
// of conversions, in its order: per conversion, each operation that has the parameter (its name
// and its position in the proxy). A list is kept once every declaration of a first proxy was
// checked on the descriptions that every proxy of the interface builds (none of the operations
// built yet); a later proxy of the interface then gets the article numbers without the checks
// (the same descriptions), the whole articles of a table whose record type is the one checked
// first (TypeArticle) likewise, the others and the operations it has built in full.
struct TDeclarationConversion {
  size_t Conversion;
  Integer Position;
  String Methode;
  String Parametre;
  const TInfoType* TypeArticle = nullptr;  // a whole article's: the record type checked
};
// Lot: the same declarations as the proxy puts them off together (each maker's index that of
// its conversion), for a later proxy that has none of its operations built and whose tables all
// match the checked ones.
struct TConversionsDeclarees {
  std::vector<TConversionParametre> Conversions;
  std::vector<TDeclarationConversion> Declarations;
  TLotDeclarationsDifferees Lot;
  // Per conversion, the record type its declarations checked (nil for none, or article numbers).
  std::vector<const TInfoType*> TypesArticles;
  // Per conversion, its table's class (the same for a list found equal).
  std::vector<const TClasse*> Classes;
};

bool MemesConversions(const std::vector<TConversionParametre>& AGardees, std::initializer_list<TConversionParametre> AConversions) {
  if (AGardees.size() != AConversions.size()) return false;
  auto C = AConversions.begin();
  for (const TConversionParametre& G : AGardees) {
    // A list given again by the same declaration names its parameters by the same literals, and
    // its tables by the same functions.
    if (G.Genre != C->Genre || (G.Table != C->Table && &G.Table() != &C->Table()) ||
        (G.Parametre != C->Parametre && StringView(G.Parametre) != StringView(C->Parametre)))
      return false;
    ++C;
  }
  return true;
}

// The declarations kept for the program's life (never freed), by interface.
std::mutex& VerrouConversionsDeclarees() {
  static std::mutex LVerrou;
  return LVerrou;
}
std::unordered_map<const TInfosInterfaceService*, std::vector<std::unique_ptr<TConversionsDeclarees>>>& ConversionsDeclarees() {
  static auto* LDeclarees =
      new std::unordered_map<const TInfosInterfaceService*, std::vector<std::unique_ptr<TConversionsDeclarees>>>();
  return *LDeclarees;
}

const TConversionsDeclarees* ConversionsDeclareesDe(const TInfosInterfaceService& AInterface,
                                                    std::initializer_list<TConversionParametre> AConversions) {
  const std::lock_guard<std::mutex> Verrou(VerrouConversionsDeclarees());
  const auto P = ConversionsDeclarees().find(&AInterface);
  if (P == ConversionsDeclarees().end()) return nullptr;
  for (const auto& Declarees : P->second)
    if (MemesConversions(Declarees->Conversions, AConversions)) return Declarees.get();
  return nullptr;
}

void GarderConversionsDeclarees(const TInfosInterfaceService& AInterface, std::unique_ptr<TConversionsDeclarees> ADeclarees) {
  const std::lock_guard<std::mutex> Verrou(VerrouConversionsDeclarees());
  auto& Listes = ConversionsDeclarees()[&AInterface];
  Listes.push_back(std::move(ADeclarees));
}

// The makers of a batch: what FabriqueNumeroArticle and a whole article's declaration make.
TRef<ISerialisateurParametre> FabriquerNumeroArticle(void* ATable, TListeInfoParametresServiceInvocable&) {
  return TRef<ISerialisateurParametre>(Construire<TSerialisateurNumeroArticle>(true, static_cast<TXiClientServeur_*>(ATable)));
}
TRef<ISerialisateurParametre> FabriquerArticle(void* ATable, TListeInfoParametresServiceInvocable&) {
  return TRef<ISerialisateurParametre>(Construire<TSerialisateurArticle>(true, static_cast<TXiClientServeur_*>(ATable)));
}

// The kept declarations put off together on AAuto, when every table is in ABase and each whole
// article's is of the record type checked first; false, nothing done, otherwise (and when one
// of the operations is built on AAuto).
bool DiffererConversionsEnLot(TProxyAutoServiceInvocable* AAuto, const TConversionsDeclarees& ADeclarees, TBaseXi* ABase,
                              std::initializer_list<TConversionParametre> AConversions) {
  if (!ABase) return false;
  std::vector<TFabriqueLot> Fabriques;
  Fabriques.reserve(AConversions.size());
  size_t I = 0;
  for (const TConversionParametre& C : AConversions) {
    TXiClientServeur_* Table = ABase->ChercherTable(*ADeclarees.Classes[I]);
    if (!Table) return false;
    const bool Enregistrement = C.Genre == TGenreConversion::Enregistrement;
    if (const TInfoType* Type = ADeclarees.TypesArticles[I]; Type && Type != Table->Descripteur().FInfoType) return false;
    Fabriques.push_back({Enregistrement ? &FabriquerArticle : &FabriquerNumeroArticle, Table});
    ++I;
  }
  return AAuto->DiffererLot(ADeclarees.Lot, std::move(Fabriques));
}

}  // namespace

void DeclarerConversionsService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                                TBaseXi* ABase, std::initializer_list<TConversionParametre> AConversions) {
  // The proxies of a list are of a few classes: the casts are kept per class.
  thread_local TConversionMemorisee<TProxyGeneriqueServiceInvocable> VersGenerique;
  thread_local TConversionMemorisee<TProxyAutoServiceInvocable> VersAuto;
  auto* Proxy = VersGenerique(AListe->GetProxy(AInterface.Guid()).get());
  auto* Auto = VersAuto(Proxy);
  if (Auto && Auto->InfosService() != &AInterface) Auto = nullptr;
  if (const TConversionsDeclarees* Declarees = Auto ? ConversionsDeclareesDe(AInterface, AConversions) : nullptr) {
    if (DiffererConversionsEnLot(Auto, *Declarees, ABase, AConversions)) return;
    // One by one: a table absent raises where it did, the declarations before it made.
    Auto->PrevoirDeclarationsDifferees(Declarees->Declarations.size());
    auto D = Declarees->Declarations.begin();
    size_t I = 0;
    for (const TConversionParametre& C : AConversions) {
      TXiClientServeur_* Table = TableDeBase(ABase, *Declarees->Classes[I]);
      for (; D != Declarees->Declarations.end() && D->Conversion == I; ++D) {
        if (C.Genre != TGenreConversion::Enregistrement) {
          if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroArticle(Table))) continue;
        } else if (D->TypeArticle && D->TypeArticle == Table->Descripteur().FInfoType) {
          if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueArticle(Table))) continue;
        }
        DeclarerConversion(Proxy, C.Genre, D->Methode, D->Parametre, Table);
      }
      ++I;
    }
    return;
  }
  // Kept when every operation was still to be built on this proxy.
  auto Nouvelles = Auto ? std::make_unique<TConversionsDeclarees>() : nullptr;
  if (Nouvelles) {
    Nouvelles->Conversions.assign(AConversions.begin(), AConversions.end());
    for (const TConversionParametre& C : AConversions) Nouvelles->Classes.push_back(&C.Table());
  }
  size_t I = 0;
  for (const TConversionParametre& C : AConversions) {
    // "X.Elements" (each element of the array X) and "X.Champ" (a field of the record X) are
    // declared on the operations that have a parameter X.
    const String Nom = C.Parametre;
    const String Parametre = Nom.substr(0, Nom.find(u'.'));
    // A table that the base lacks raises, the interface's proxy absent or not.
    TXiClientServeur_* Table = TableDeBase(ABase, C.Table());
    if (!Proxy) continue;
    for (const Integer N : AInterface.MethodesAvecParametre(Parametre)) {
      const String& Methode = AInterface.Methode(N)->FNom;
      if (Nouvelles) {
        const Integer Position = Auto->PositionMethode(Methode);
        if (Auto->MethodeConstruite(Position))
          Nouvelles.reset();
        else
          Nouvelles->Declarations.push_back({I, Position, Methode, Nom,
                                             C.Genre == TGenreConversion::Enregistrement ? Table->Descripteur().FInfoType : nullptr});
      }
      DeclarerConversion(Proxy, C.Genre, Methode, Nom, Table);
    }
    ++I;
  }
  if (Nouvelles) {
    Nouvelles->Lot.FDeclarations.reserve(Nouvelles->Declarations.size());
    Nouvelles->TypesArticles.assign(AConversions.size(), nullptr);
    bool EnLot = true;
    for (const TDeclarationConversion& D : Nouvelles->Declarations) {
      Nouvelles->Lot.FDeclarations.push_back({D.Position, static_cast<Integer>(D.Conversion), &D.Parametre});
      // A whole article's declarations of one conversion checked the same table's record type.
      if (AConversions.begin()[D.Conversion].Genre == TGenreConversion::Enregistrement) {
        if (!D.TypeArticle) EnLot = false;
        Nouvelles->TypesArticles[D.Conversion] = D.TypeArticle;
      }
    }
    Auto->PreparerLot(Nouvelles->Lot);
    if (!EnLot) Nouvelles->Lot.FPrepare = false;
    GarderConversionsDeclarees(AInterface, std::move(Nouvelles));
  }
}

TXiClientServeur_* TableDeBase(TBaseXi* ABase, const TClasse& AClasse) {
  TXiClientServeur_* Table = ABase ? ABase->ChercherTable(AClasse) : nullptr;
  if (!Table) throw Exception(Texte(STableAbsente, {AClasse.NomClasse()}));
  return Table;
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

// DansTransaction's steps around any work: an array operation's level around each element calls
// its work as it is, without a std::function of its own for each element.
template <class TTravail>
void DansNiveau(TServicesBaseTransactionnel* AService, const TTravail& ATravail) {
  DansNiveauOuvert(AService->DebuterTransaction(), ATravail);
}

}  // namespace

TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                 TGenreOperationTableau AGenre, const std::vector<Cardinal>& ANumeros,
                                 TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation,
                                 bool ACompterSucces) {
  return OperationTableau(AService,
                          AGenre == TGenreOperationTableau::Creation       ? CreerResultatBaseCreationTableauPartielle(true)
                          : AGenre == TGenreOperationTableau::Modification ? CreerResultatBaseModificationTableauPartielle(true)
                                                                           : CreerResultatBaseSuppressionTableauPartielle(true),
                          ATable, ANumeros, AOption, AOperation, ACompterSucces);
}

TRef<IResultat> OperationTableau(TServicesBaseTransactionnel* AService,
                                 const TRef<IEditionResultatOperationTableau>& APartiel, TXiClientServeur_* ATable,
                                 const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<void(Cardinal)>& AOperation, bool ACompterSucces,
                                 bool AAnnulerElementEchoue) {
  if (AOption > OOT_ContinuerSiErreurRetourSucces) throw ERangeError(u"TypeOptionOperationTableau");
  APartiel->SetTable(ATable);
  DansTransaction(AService, [&] {
    // The level of the element before, ended: opened again for the next element when nothing
    // else holds it (the same level as a new one, without a level object made each time).
    TRef<ITransactionBase> LNiveauFini;
    for (const Cardinal Numero : ANumeros) {
      try {
        // A failed element leaves nothing behind, whatever the option, unless the caller keeps
        // what it did before failing.
        if (AAnnulerElementEchoue) {
          TRef<ITransactionBase> LNiveau = AService->RouvrirTransaction(LNiveauFini);
          DansNiveauOuvert(LNiveau, [&] { AOperation(Numero); });
          LNiveauFini = std::move(LNiveau);
        } else {
          AOperation(Numero);
        }
      } catch (Exception& E) {
        // Raises the partial result itself when the option stops at the first error.
        APartiel->AjouterException(E, Numero, AOption);
        continue;
      }
      if (ACompterSucces) APartiel->AjouterSucces();
    }
  });
  TRef<IResultat> Resultat;
  APartiel->DonnerResultat(Resultat, AOption);
  return Resultat;
}

TRef<IResultat> SupprimerTableauArticles(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(Cardinal)>& ASupprimer) {
  return OperationTableau(AService, ATable, TGenreOperationTableau::Suppression, ANumeros, AOption, ASupprimer);
}

void DansTransaction(TServicesBaseTransactionnel* AService, const std::function<void()>& ATravail) {
  DansNiveau(AService, ATravail);
}

void DansTransaction(TServicesBaseTransactionnel* AService, bool ANiveauPropre, const std::function<void()>& ATravail) {
  if (ANiveauPropre)
    DansNiveau(AService, ATravail);
  else
    ATravail();
}

Integer MasqueServicesBaseScolaire() { return CMasqueServicesBaseScolaire; }

void SupprimerArticleAvecCascade(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, Cardinal N,
                                 bool AVerifierSupprimable, const std::function<void()>& ACascade) {
  if (AVerifierSupprimable)
    TServicesBase::VerifierArticleSupprimable(ATable, N);
  else
    TXi_::VerifierArticle(ATable, N, false);
  DansTransaction(AService, [&] {
    ACascade();
    ATable->Supprimer(N);
  });
}

}  // namespace qv
