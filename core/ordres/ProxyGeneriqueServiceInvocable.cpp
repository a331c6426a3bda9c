#include "core/ordres/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/serial/BinaryFormatter.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/serial/SerialisateurParametreObject.h"
#include "core/systeme/FluxTexte.h"
#include "core/ordres/ServiceInvocable.h"
#include "core/base/Verification.h"

namespace qv {

QV_RESOURCESTRING(SMethodeServiceInconnue, u"Méthode %d inconnue du service %s")
QV_RESOURCESTRING(SMethodeNommeeInconnue, u"Méthode %s inconnue du service %s")
QV_RESOURCESTRING(SServiceSansImplementation, u"Le service %s n'a pas d'implémentation dans ce processus.")

QV_DEFINIR_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
QV_DEFINIR_CLASSE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

namespace {

// The object serialiser behind AS, nil for any other kind. Its class is final: the exact type
// is compared first, so that the values of other kinds (most of a call's) cost no search
// through the serialisers' virtual bases.
TSerialisateurParametreObject* SerialisateurObjet(ISerialisateurParametre* AS) {
  static_assert(std::is_final_v<TSerialisateurParametreObject>);
  if (!AS || typeid(*AS) != typeid(TSerialisateurParametreObject)) return nullptr;
  return dynamic_cast<TSerialisateurParametreObject*>(AS);
}

// One call: the argument pack, the containers, and what must be freed however the call ends.
// Between two steps a container holds nothing; during a step, the container being read owns
// what it holds (freed if the step fails) and the container being written holds copies only.
class TAppel {
 public:
  explicit TAppel(const TDescriptionMethode& AMethode)
      : FMethode(*AMethode.FMethode), FParametres(*AMethode.FParametres), FCadre(FMethode.FCreerCadre()) {
    try {
      TInfosParametresParNomComplet Dictionnaire;
      FParametres.EnregistrerParametres(Dictionnaire);
      for (TInfoParametreServiceInvocable* Parametre : Dictionnaire.Parametres()) FGestionnaire.GetOrCreate(Parametre);
    } catch (...) {
      FMethode.FLibererCadre(FCadre);
      throw;
    }
  }

  ~TAppel() {
    try {
      if (FEnCours) FEnCoursParametre->ViderConteneur(FEnCours, FEnCoursPossede);
      // An object found in two slots (a method that returns the object it was given) is freed
      // once: the slots that repeat an object are emptied first, while every object lives.
      const Integer Nombre = FParametres.NombreParametres();
      std::vector<bool> Repete(static_cast<size_t>(Nombre), false);
      std::vector<IInterface*> Objets;
      for (Integer I = Nombre; I-- > 0;) {
        TInfoParametreServiceInvocable* Parametre = FParametres.Parametres(I);
        auto* Objet = SerialisateurObjet(Parametre->Serialisateur());
        IInterface* Tenu = Objet ? Objet->InfoType()->FObjetDe(Parametre->AdresseValeur(FCadre)) : nullptr;
        if (!Tenu) continue;
        if (std::find(Objets.begin(), Objets.end(), Tenu) != Objets.end()) {
          Repete[static_cast<size_t>(I)] = true;
          Parametre->Vider(Parametre->AdresseValeur(FCadre), false);
        }
        Objets.push_back(Tenu);
      }
      for (Integer I = Nombre; I-- > 0;) {
        TInfoParametreServiceInvocable* Parametre = FParametres.Parametres(I);
        if (!Repete[static_cast<size_t>(I)]) Parametre->Vider(Parametre->AdresseValeur(FCadre), true);
      }
    } catch (...) {
      // Emptying values frees objects; a destructor that raises must not stop the others.
      SignalerExceptionIgnoree("TProxyGeneriqueServiceInvocable");
    }
    FMethode.FLibererCadre(FCadre);
  }

  TAppel(const TAppel&) = delete;
  TAppel& operator=(const TAppel&) = delete;

  // Every value with the in bit, in order, from the request.
  void LireEntrees(IFormatter* ALecteur) {
    for (Integer I = 0; I < FParametres.NombreParametres(); ++I) {
      TInfoParametreServiceInvocable* Parametre = FParametres.Parametres(I);
      if (!(Parametre->FModes & MP_Entree)) continue;
      TConteneurParametre* Conteneur = Commencer(Parametre, true);
      Parametre->LireValeur(Conteneur, ALecteur, false);
      Parametre->Copier(Conteneur->FAdresseValeur, Parametre->AdresseValeur(FCadre), false);
      FEnCoursPossede = false;  // the pack holds the values now
      Parametre->ApresLecture(FCadre, 0, Conteneur);
      Terminer();
    }
  }

  void Appeler(IInterface* AImplementation) { FMethode.FAppeler(AImplementation, FCadre); }

  // Every value with the out bit, from the last to the first, into the response.
  void EcrireSorties(IFormatter* AEcrivain) {
    for (Integer I = FParametres.NombreParametres(); I-- > 0;) {
      TInfoParametreServiceInvocable* Parametre = FParametres.Parametres(I);
      if (!(Parametre->FModes & MP_Sortie)) continue;
      TConteneurParametre* Conteneur = Commencer(Parametre, false);
      Parametre->AvantEcriture(FCadre, 0, Conteneur);
      Parametre->Copier(Parametre->AdresseValeur(FCadre), Conteneur->FAdresseValeur, false);
      Parametre->EcrireValeur(Conteneur, AEcrivain, Parametre->EstParametreAdresse());
      Terminer();
    }
  }

 private:
  TConteneurParametre* Commencer(TInfoParametreServiceInvocable* AParametre, bool APossede) {
    FEnCoursParametre = AParametre;
    FEnCours = FGestionnaire.GetOrCreate(AParametre);
    FEnCoursPossede = APossede;
    return FEnCours;
  }

  void Terminer() {
    FEnCoursParametre->ViderConteneur(FEnCours, false);
    FEnCours = nullptr;
  }

  const TMethodeService& FMethode;
  TListeInfoParametresServiceInvocable& FParametres;
  void* FCadre;
  TGestionnaireConteneurs FGestionnaire;
  TInfoParametreServiceInvocable* FEnCoursParametre = nullptr;
  TConteneurParametre* FEnCours = nullptr;
  bool FEnCoursPossede = false;
};

}  // namespace

void TProxyGeneriqueServiceInvocable::Invoquer(Integer AIndiceMethode, IContexteSerialisation* AContexte,
                                               const TBytes& AParametresEntree, TBytes& AParametresSortie) {
  const TDescriptionMethode* Methode = DescriptionMethode(AIndiceMethode);
  if (!Methode) throw Exception(Texte(SMethodeServiceInconnue, {AIndiceMethode, GetGuidService().VersChaine()}));
  const TRef<IInterface> Implementation = GetImplementation();
  if (!Implementation) throw Exception(Texte(SServiceSansImplementation, {GetGuidService().VersChaine()}));

  const TRef<IInterface> Contexte(static_cast<IInterface*>(AContexte));
  TAppel Appel(*Methode);
  {
    // Read where they were received: AParametresEntree outlives the reader.
    auto* Entree = new TFluxRessource(AParametresEntree.data(), AParametresEntree.size());
    const auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Entree, true);
    Lecteur->SetContexte(Contexte);
    Appel.LireEntrees(Lecteur.get());
  }
  Appel.Appeler(Implementation.get());
  const auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Ecrivain->SetContexte(Contexte);
  Appel.EcrireSorties(Ecrivain.get());
  AParametresSortie = static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
}

TListeInfoParametresServiceInvocable* TProxyGeneriqueServiceInvocable::ParametresADeclarer(const String& ANomMethode) {
  const TDescriptionMethode* Methode = ChercherMethode(ANomMethode);
  return Methode ? Methode->FParametres.get() : nullptr;
}

void TProxyGeneriqueServiceInvocable::DeclarerSerialisateur(const String& ANomMethode, const String& ANomParametre,
                                                            TFabriqueSerialisateur AFabrique) {
  TListeInfoParametresServiceInvocable& Parametres = *ChercherMethode(ANomMethode)->FParametres;
  Parametres.ChercherParametre(ANomParametre)->SetSerialisateur(AFabrique(Parametres));
}

// ---------------------------------------------------------------------------------------------
// TProxyAutoServiceInvocable

namespace {

// The descriptions of one method as every proxy builds them, and the classes of its object
// parameters.
struct TParametresPartages {
  const TMethodeService* FMethode = nullptr;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FParametres;
  std::vector<const TClasse*> FClasses;
};

// Those of AMethode, made on the first request and kept for the program's life (never freed:
// nothing depends on the order of their destruction at exit).
const TParametresPartages& ParametresPartagesGardes(const TMethodeService& AMethode) {
  static std::mutex LVerrou;
  static auto* LParametres = new std::unordered_map<const TMethodeService*, std::unique_ptr<TParametresPartages>>();
  {
    const std::lock_guard<std::mutex> Verrou(LVerrou);
    const auto P = LParametres->find(&AMethode);
    if (P != LParametres->end()) return *P->second;
  }
  // Built unlocked (building declares nothing but may take other locks); a description made
  // meanwhile by another thread is kept and this one dropped.
  auto Nouveaux = std::make_unique<TParametresPartages>();
  Nouveaux->FMethode = &AMethode;
  Nouveaux->FParametres = CreerPossede<TListeInfoParametresServiceInvocable>();
  const TRef<TInfosADeclarer> Declarer = ::qv::Creer<TInfosADeclarer>();
  AMethode.FDecrire(AMethode, *Nouveaux->FParametres, Declarer.get());
  Nouveaux->FClasses.assign(Declarer->Classes().begin(), Declarer->Classes().end());
  const std::lock_guard<std::mutex> Verrou(LVerrou);
  return *LParametres->try_emplace(&AMethode, std::move(Nouveaux)).first->second;
}

// The same, through a table of the descriptions given last, indexed by the method's address: a
// service list asks again for the same few thousand methods at each emptying of its base, and
// one found there costs neither the lock nor the search. Its entries point to descriptions that
// are never freed and never change once kept, each naming its method; a thread reads an entry
// whole or not at all.
const TParametresPartages& ParametresPartages(const TMethodeService& AMethode) {
  constexpr unsigned cBitsMemoire = 13;
  static std::array<std::atomic<const TParametresPartages*>, size_t{1} << cBitsMemoire> LMemoire{};
  const auto Adresse = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&AMethode));
  std::atomic<const TParametresPartages*>& Entree =
      LMemoire[static_cast<size_t>((Adresse * 0x9E3779B97F4A7C15ull) >> (64 - cBitsMemoire))];
  if (const TParametresPartages* P = Entree.load(std::memory_order_acquire); P && P->FMethode == &AMethode) return *P;
  const TParametresPartages& Partages = ParametresPartagesGardes(AMethode);
  Entree.store(&Partages, std::memory_order_release);
  return Partages;
}

// IInterface's methods, described to clients with the stack sizes of the original 32-bit build
// (Self and the arguments) and no parameter: they are never called through a proxy.
std::unique_ptr<TDescriptionMethode> DescriptionIInterface(const char16_t* ANom, Word ATaillePile) {
  auto Description = std::make_unique<TDescriptionMethode>();
  Description->FNom = ANom;
  Description->FTaillePile = ATaillePile;
  Description->FParametres = CreerPossede<TListeInfoParametresServiceInvocable>();
  return Description;
}

}  // namespace

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(bool ALiberationAutomatique, const TInfosInterfaceService* AInfos)
    : TProxyGeneriqueServiceInvocable(ALiberationAutomatique), FInfos(AInfos) {
  if (!FInfos) return;
  // IInterface's three are built, as the interface's own, on their first request.
  FMethodes.resize(static_cast<size_t>(cPremiereMethodeService + FInfos->NombreMethodes()));
}

TDescriptionMethode* TProxyAutoServiceInvocable::Methode(Integer APosition) {
  if (APosition < 0 || static_cast<size_t>(APosition) >= FMethodes.size()) return nullptr;
  std::unique_ptr<TDescriptionMethode>& Description = FMethodes[static_cast<size_t>(APosition)];
  if (Description || !FInfos) return Description.get();
  if (APosition < cPremiereMethodeService) {
    static constexpr std::pair<const char16_t*, Word> CIInterface[] = {
        {u"QueryInterface", 12}, {u"_AddRef", 4}, {u"_Release", 4}};
    Description = DescriptionIInterface(CIInterface[APosition].first, CIInterface[APosition].second);
    ++FNombreConstruites;
    return Description.get();
  }
  auto Nouvelle = std::make_unique<TDescriptionMethode>();
  Nouvelle->FMethode = FInfos->Methode(APosition - cPremiereMethodeService);
  Nouvelle->FNom = Nouvelle->FMethode->FNom;
  Nouvelle->FParametres = CreerPossede<TListeInfoParametresServiceInvocable>();
  const TRef<TInfosADeclarer> Declarer = ::qv::Creer<TInfosADeclarer>();
  Nouvelle->FTaillePile =
      static_cast<Word>(Nouvelle->FMethode->FDecrire(*Nouvelle->FMethode, *Nouvelle->FParametres, Declarer.get()));
  for (const TClasse* Classe : Declarer->Classes()) DeclarerMetaInfoClasse(*Classe);
  // The serialisers declared before the method was built, in their order.
  std::erase_if(FDeclarationsDifferees, [&](TDeclarationDifferee& ADeclaration) {
    if (ADeclaration.FLot) {
      for (const TLotDeclarationsDifferees::TDeclaration& D : ADeclaration.FLot->FDeclarations) {
        if (D.FPosition != APosition) continue;
        const TFabriqueLot& Fabrique = ADeclaration.FFabriquesLot[static_cast<size_t>(D.FFabrique)];
        Nouvelle->FParametres->ChercherParametre(*D.FParametre)
            ->SetSerialisateur(Fabrique.FFabriquer(Fabrique.FContexte, *Nouvelle->FParametres));
      }
      return false;  // its other methods may still be built
    }
    if (ADeclaration.FPosition != APosition) return false;
    Nouvelle->FParametres->ChercherParametre(ADeclaration.Parametre())
        ->SetSerialisateur(ADeclaration.FFabrique(*Nouvelle->FParametres));
    return true;
  });
  // A function whose result came back in a register has its "Result" first, out only.
  const TListeInfoParametresServiceInvocable& Parametres = *Nouvelle->FParametres;
  Nouvelle->FEstFonction = Nouvelle->FMethode->FNomsParametres.size() < static_cast<size_t>(Parametres.NombreParametres()) &&
                           Parametres.Parametres(0)->FModes == MP_Sortie;
  Description = std::move(Nouvelle);
  ++FNombreConstruites;
  return Description.get();
}

const TDescriptionMethode* TProxyAutoServiceInvocable::DescriptionMethode(Integer AIndiceMethode) {
  // Only the methods this process can call: not IInterface's, nor those of a proxy read back.
  const TDescriptionMethode* Description = AIndiceMethode >= cPremiereMethodeService ? Methode(AIndiceMethode) : nullptr;
  return Description && Description->FMethode ? Description : nullptr;
}

Integer TProxyAutoServiceInvocable::PositionMethode(const String& ANom) const {
  const auto NomA = [&](Integer APosition) -> const String& {
    return FInfos ? FInfos->Methode(APosition - cPremiereMethodeService)->FNom : FMethodes[static_cast<size_t>(APosition)]->FNom;
  };
  // The name as declared first (the services' declarations use it), then ignoring case: an
  // interface's names differ otherwise than by case, so either finds the same method.
  if (FInfos) {
    if (const Integer N = FInfos->NumeroMethode(ANom); N >= 0) return cPremiereMethodeService + N;
  } else {
    for (Integer Position = cPremiereMethodeService; Position < NombreMethodes(); ++Position)
      if (NomA(Position) == ANom) return Position;
  }
  for (Integer Position = cPremiereMethodeService; Position < NombreMethodes(); ++Position)
    if (TextesEgaux(NomA(Position), ANom, STX_SansCasse)) return Position;
  return -1;
}

TDescriptionMethode* TProxyAutoServiceInvocable::ChercherMethode(const String& ANom) {
  const Integer Position = PositionMethode(ANom);
  return Position >= 0 ? Methode(Position) : nullptr;
}

TListeInfoParametresServiceInvocable* TProxyAutoServiceInvocable::ParametresADeclarer(const String& ANomMethode) {
  const Integer Position = PositionMethode(ANomMethode);
  if (Position < 0) return nullptr;
  if (!FInfos || FMethodes[static_cast<size_t>(Position)]) return Methode(Position)->FParametres.get();
  const TParametresPartages& Partages = ParametresPartages(*FInfos->Methode(Position - cPremiereMethodeService));
  for (const TClasse* Classe : Partages.FClasses) DeclarerMetaInfoClasse(*Classe);
  return Partages.FParametres.get();
}

void TProxyAutoServiceInvocable::DeclarerSerialisateur(const String& ANomMethode, const String& ANomParametre,
                                                       TFabriqueSerialisateur AFabrique) {
  const Integer Position = PositionMethode(ANomMethode);
  if (!FInfos || FMethodes[static_cast<size_t>(Position)]) {
    TProxyGeneriqueServiceInvocable::DeclarerSerialisateur(ANomMethode, ANomParametre, std::move(AFabrique));
    return;
  }
  FDeclarationsDifferees.push_back({Position, ANomParametre, nullptr, std::move(AFabrique), nullptr, {}});
}

bool TProxyAutoServiceInvocable::DiffererSerialisateur(Integer APosition, const String& AParametreGarde,
                                                       TFabriqueSerialisateur AFabrique) {
  if (!FInfos || APosition < cPremiereMethodeService || static_cast<size_t>(APosition) >= FMethodes.size() ||
      FMethodes[static_cast<size_t>(APosition)])
    return false;
  const TParametresPartages& Partages = ParametresPartages(*FInfos->Methode(APosition - cPremiereMethodeService));
  for (const TClasse* Classe : Partages.FClasses) DeclarerMetaInfoClasse(*Classe);
  // Made in place: a service list puts off a few thousand of these at each emptying of its base.
  TDeclarationDifferee& Declaration = FDeclarationsDifferees.emplace_back();
  Declaration.FPosition = APosition;
  Declaration.FParametreGarde = &AParametreGarde;
  Declaration.FFabrique = std::move(AFabrique);
  return true;
}

bool TProxyAutoServiceInvocable::DiffererLot(const TLotDeclarationsDifferees& ALot, std::vector<TFabriqueLot> AFabriques) {
  if (!FInfos || !ALot.FPrepare || static_cast<size_t>(ALot.FNombreFabriques) > AFabriques.size()) return false;
  if (!ALot.FDeclarations.empty() &&
      (ALot.FPositionMin < cPremiereMethodeService || static_cast<size_t>(ALot.FPositionMax) >= FMethodes.size()))
    return false;
  // Every position is checked only once a method is built.
  if (FNombreConstruites)
    for (const TLotDeclarationsDifferees::TDeclaration& D : ALot.FDeclarations)
      if (FMethodes[static_cast<size_t>(D.FPosition)]) return false;
  for (const TClasse* Classe : ALot.FClasses) DeclarerMetaInfoClasse(*Classe);
  TDeclarationDifferee& Declaration = FDeclarationsDifferees.emplace_back();
  Declaration.FPosition = -1;
  Declaration.FParametreGarde = nullptr;
  Declaration.FLot = &ALot;
  Declaration.FFabriquesLot = std::move(AFabriques);
  return true;
}

void TProxyAutoServiceInvocable::PreparerLot(TLotDeclarationsDifferees& ALot) const {
  ALot.FClasses.clear();
  ALot.FPrepare = false;
  if (!FInfos) return;
  ALot.FPositionMin = ALot.FDeclarations.empty() ? 0 : ALot.FDeclarations.front().FPosition;
  ALot.FPositionMax = ALot.FDeclarations.empty() ? -1 : ALot.FDeclarations.front().FPosition;
  ALot.FNombreFabriques = 0;
  for (const TLotDeclarationsDifferees::TDeclaration& D : ALot.FDeclarations) {
    // A maker's index out of the batch's own is never put off.
    if (D.FFabrique < 0) return;
    ALot.FPositionMin = std::min(ALot.FPositionMin, D.FPosition);
    ALot.FPositionMax = std::max(ALot.FPositionMax, D.FPosition);
    ALot.FNombreFabriques = std::max(ALot.FNombreFabriques, D.FFabrique + 1);
  }
  ALot.FPrepare = true;
  for (const TLotDeclarationsDifferees::TDeclaration& D : ALot.FDeclarations) {
    if (D.FPosition < cPremiereMethodeService || D.FPosition - cPremiereMethodeService >= FInfos->NombreMethodes()) continue;
    for (const TClasse* Classe : ParametresPartages(*FInfos->Methode(D.FPosition - cPremiereMethodeService)).FClasses)
      if (std::find(ALot.FClasses.begin(), ALot.FClasses.end(), Classe) == ALot.FClasses.end()) ALot.FClasses.push_back(Classe);
  }
}

void TProxyAutoServiceInvocable::DefinirAutorisationsSpeciales(const String& ANomMethode, Integer AAutorisations) {
  TDescriptionMethode* Description = ChercherMethode(ANomMethode);
  if (!Description) throw Exception(Texte(SMethodeNommeeInconnue, {ANomMethode, NomService()}));
  Description->FAutorisationsSpeciales = AAutorisations;
}

void TProxyAutoServiceInvocable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TProxyGeneriqueServiceInvocable::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomService());
  AFormatter->EcrireLongInt(NombreMethodes());
  for (Integer Position = 0; Position < NombreMethodes(); ++Position) {
    TDescriptionMethode& Description = *Methode(Position);
    AFormatter->EcrireChaine(Description.FNom);
    AFormatter->EcrireWord(Description.FTaillePile);
    AFormatter->EcrireBooleen(Description.FEstFonction);
    AFormatter->EcrireLongInt(Description.FAutorisationsSpeciales);
    Description.FParametres->Serialiser(AFormatter, AFormat);
  }
}

void TProxyAutoServiceInvocable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TProxyGeneriqueServiceInvocable::Deserialiser(AFormatter, AFormat);
  if (FInfos) FNomService = FInfos->Nom();
  FInfos = nullptr;
  FMethodes.clear();
  FNombreConstruites = 0;
  FDeclarationsDifferees.clear();
  AFormatter->LireChaine(FNomService);
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  // A name's length, the stack size, the flag, the authorisations and the parameters' count.
  VerifierNombreLisible(AFormatter, Nombre, 4 + 2 + 1 + 4 + 4);
  std::vector<std::unique_ptr<TDescriptionMethode>> Methodes;
  Methodes.reserve(static_cast<size_t>(Nombre));
  for (LongInt I = 0; I < Nombre; ++I) {
    auto Description = std::make_unique<TDescriptionMethode>();
    Boolean EstFonction = false;
    AFormatter->LireChaine(Description->FNom);
    AFormatter->LireWord(Description->FTaillePile);
    AFormatter->LireBooleen(EstFonction);
    Description->FEstFonction = EstFonction;
    AFormatter->LireLongInt(Description->FAutorisationsSpeciales);
    Description->FParametres = CreerPossede<TListeInfoParametresServiceInvocable>();
    Description->FParametres->Deserialiser(AFormatter, AFormat);
    Methodes.push_back(std::move(Description));
  }
  FMethodes = std::move(Methodes);
  FNombreConstruites = FMethodes.size();
}

}  // namespace qv
