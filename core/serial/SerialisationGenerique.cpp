/*
 * Keeps the descriptions of parameters, finds them by name, and manages the memory where their
 * values stand while they are written or read. A description passes the work on values to its
 * serialiser, which may hold further descriptions, so searches and registration go down level by
 * level. The container manager makes one container per description on first demand; containers and
 * element storage take raw memory from AllouerValeur and have the serialiser build and destroy the
 * values in it. A serialiser must be set before values are handled, whereas search, registration
 * and size accept its absence.
 */
#include "core/serial/SerialisationGenerique.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SParametreDejaEnregistre, u"Le paramètre \"%s\" est déjà enregistré.")

QV_DEFINIR_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
QV_DEFINIR_CLASSE(TListeInfoParametresServiceInvocable, TObjetInterfacable)

namespace {
// Least bytes of one description in its complete form: two empty strings, the offset, the
// modes and "NIL" cannot take less than 4 + 4 + 4 + 1 + 4.
constexpr Int64 TailleMinimaleDescription = 17;
}  // namespace

void* AllouerValeur(size_t ATaille) {
  // The alignment fits any ordinary type, since what will be built there is not known here.
  // LibererValeur must name the same alignment, so memory from here has to be released through it.
  return ::operator new(ATaille ? ATaille : 1, std::align_val_t{alignof(std::max_align_t)});
}

void LibererValeur(void* AValeur) { ::operator delete(AValeur, std::align_val_t{alignof(std::max_align_t)}); }

// ---------------------------------------------------------------------------------------------
// TInfoParametreServiceInvocable

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::ChercherParametre(const String& ANomRelatif) {
  return FSerialisateur ? FSerialisateur->ChercherParametre(ANomRelatif) : nullptr;
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur(TGestionnaireConteneurs& AGestionnaire) {
  return FSerialisateur->CreerConteneur(AGestionnaire, FNom);
}

void TInfoParametreServiceInvocable::AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  FSerialisateur->AvantEcriture(ACadre, AValeur16, AConteneur);
}

void TInfoParametreServiceInvocable::ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  FSerialisateur->ApresLecture(ACadre, AValeur16, AConteneur);
}

void TInfoParametreServiceInvocable::EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) {
  // Itself first, then what its serialiser holds, so a record comes before its fields in the order
  // of registration.
  ADictionnaire.EnregistrerParametre(this);
  if (FSerialisateur) FSerialisateur->EnregistrerParametres(ADictionnaire);
}

void TInfoParametreServiceInvocable::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  // FSansLiberation overrides the caller: for such a parameter a request to free is turned off,
  // here as in Vider and ViderConteneur.
  FSerialisateur->Copier(ASource, ADestination, ALiberer && !FSansLiberation);
}

void TInfoParametreServiceInvocable::Vider(void* AAdresse, bool ALiberer) {
  FSerialisateur->Vider(AAdresse, ALiberer && !FSansLiberation);
}

void TInfoParametreServiceInvocable::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  FSerialisateur->ViderConteneur(AConteneur, ALiberer && !FSansLiberation);
}

void TInfoParametreServiceInvocable::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                  bool AContenuSeul) {
  FSerialisateur->EcrireValeur(AConteneur, AFormatter, AContenuSeul);
}

void TInfoParametreServiceInvocable::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                bool AContenuSeul) {
  FSerialisateur->LireValeur(AConteneur, AFormatter, AContenuSeul);
}

Integer TInfoParametreServiceInvocable::Taille() { return FSerialisateur ? FSerialisateur->Taille() : 0; }

// Rounded up to a multiple of 4: a size of 5 takes 8, 4 stays 4, and 0 stays 0.
Integer TInfoParametreServiceInvocable::TailleAlignee() { return (Taille() + 3) / 4 * 4; }

void TInfoParametreServiceInvocable::AffecterEntier(void* ACadre, Integer AValeur) const {
  // A byte copy asks no alignment of the address, but the place must have room for a whole
  // Integer.
  std::memcpy(AdresseValeur(ACadre), &AValeur, sizeof AValeur);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireChaine(FNom);
  AFormatter->EcrireChaine(FNomComplet);
  AFormatter->EcrireLongInt(FDecalage);
  AFormatter->EcrireByte(FModes);
  AFormatter->EcrireInterface(FSerialisateur.get(), AFormat);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->LireChaine(FNom);
  AFormatter->LireChaine(FNomComplet);
  AFormatter->LireLongInt(FDecalage);
  AFormatter->LireByte(FModes);
  TRef<IInterface> Lu = AFormatter->LireInterface(AFormat);
  // NIL, or an object without this interface, leaves the description without a serialiser.
  FSerialisateur = Supports<ISerialisateurParametre>(Lu);
}

void TInfoParametreServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter,
                                                               const TCustomFormatSerialisation* AFormat) {
  EcrireElementTrace(AFormatter, u"Classe", [&] { AFormatter->EcrireChaine(ClasseObjet().NomClasse()); });
  EcrireElementTrace(AFormatter, u"Nom", [&] { AFormatter->EcrireChaine(FNom); });
  // The two plain cases, input alone and input with output, write no mode. CONST and VAR therefore
  // appear when a further bit is set in FModes, and OUT whenever the input bit is missing.
  if (FModes != MP_Entree && FModes != (MP_Entree | MP_Sortie)) {
    const StringView Mode = !(FModes & MP_Entree) ? u"OUT" : (FModes & MP_Sortie) ? u"VAR" : u"CONST";
    EcrireElementTrace(AFormatter, u"Mode", [&] { AFormatter->EcrireChaine(Mode); });
  }
  EcrireElementTrace(AFormatter, u"Serialisateur", [&] {
    if (TRef<IFSTraceInfoInvocation> Trace = Supports<IFSTraceInfoInvocation>(FSerialisateur))
      Trace->SerialiserTraceInvocation(AFormatter, AFormat);
  });
}

// ---------------------------------------------------------------------------------------------
// TListeInfoParametresServiceInvocable

void TListeInfoParametresServiceInvocable::SetNombreParametres(Integer ANombre) {
  // The descriptions already there are kept, up to the new count; missing ones are added at the
  // end, and a negative count empties the list.
  const size_t Nombre = ANombre > 0 ? static_cast<size_t>(ANombre) : 0;
  if (FParametres.size() > Nombre) FParametres.resize(Nombre);
  while (FParametres.size() < Nombre) FParametres.push_back(CreerPossede<TInfoParametreServiceInvocable>());
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::ChercherParametre(const String& ANomComplet) {
  // For "A.B.C", Nom is "A" and the rest, "B.C", is searched in that parameter. Without a dot,
  // Point is npos and Nom is the whole name.
  const size_t Point = ANomComplet.find(u'.');
  const StringView Nom = StringView(ANomComplet).substr(0, Point);
  for (const auto& Parametre : FParametres) {
    // The name as written is the same ignoring case, without asking the collator.
    if (Parametre->FNom != Nom && !TextesEgaux(Parametre->FNom, Nom, STX_SansCasse)) continue;
    if (Point == String::npos) return Parametre.get();
    // The first parameter that matches settles the search: a nil from it is returned as it is, and
    // the later ones are not tried.
    return Parametre->ChercherParametre(ANomComplet.substr(Point + 1));
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) {
  for (const auto& Parametre : FParametres) Parametre->EnregistrerParametres(ADictionnaire);
}

void TListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireLongInt(NombreParametres());
  for (const auto& Parametre : FParametres) Parametre->Serialiser(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  // Checked before SetNombreParametres creates the descriptions: with 170 bytes left, 10 are
  // accepted and 11 refused.
  VerifierNombreLisible(AFormatter, Nombre, TailleMinimaleDescription);
  SetNombreParametres(Nombre);
  for (const auto& Parametre : FParametres) Parametre->Deserialiser(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter,
                                                                     const TCustomFormatSerialisation* AFormat) {
  for (const auto& Parametre : FParametres)
    EcrireElementTrace(AFormatter, u"Parametre", [&] { Parametre->SerialiserTraceInvocation(AFormatter, AFormat); });
}

// ---------------------------------------------------------------------------------------------
// Dictionaries

void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* AParam) {
  // A few parameters are compared one by one in FOrdre; the table is built once CTailleSansTable
  // is reached. An empty FParNom is what tells the two states apart, here and in Chercher.
  if (FParNom.empty() && FOrdre.size() < CTailleSansTable) {
    for (const TInfoParametreServiceInvocable* Enregistre : FOrdre)
      if (Enregistre->FNomComplet == AParam->FNomComplet)
        throw EDuplicateKey(Texte(SParametreDejaEnregistre, {AParam->FNomComplet}));
    FOrdre.push_back(AParam);
    return;
  }
  if (FParNom.empty()) {
    // Filled aside and then moved in, so a failure halfway leaves FParNom empty and the list still
    // in use.
    std::unordered_map<String, TInfoParametreServiceInvocable*> ParNom;
    for (TInfoParametreServiceInvocable* Enregistre : FOrdre) ParNom.try_emplace(Enregistre->FNomComplet, Enregistre);
    FParNom = std::move(ParNom);
  }
  // A duplicate is refused before FOrdre grows, so the refused parameter leaves no trace.
  if (!FParNom.try_emplace(AParam->FNomComplet, AParam).second)
    throw EDuplicateKey(Texte(SParametreDejaEnregistre, {AParam->FNomComplet}));
  FOrdre.push_back(AParam);
}

TInfoParametreServiceInvocable* TInfosParametresParNomComplet::Chercher(const String& ANomComplet) const {
  if (FParNom.empty()) {
    for (TInfoParametreServiceInvocable* Enregistre : FOrdre)
      if (Enregistre->FNomComplet == ANomComplet) return Enregistre;
    return nullptr;
  }
  const auto Trouve = FParNom.find(ANomComplet);
  return Trouve == FParNom.end() ? nullptr : Trouve->second;
}

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* AInfoParametre) {
  if (const auto Trouve = FConteneurs.find(AInfoParametre); Trouve != FConteneurs.end()) return Trouve->second.get();
  // Made before it is registered: a record's or an array's container first asks for the
  // containers of its fields or element.
  std::unique_ptr<TConteneurParametre> Conteneur(AInfoParametre->CreerConteneur(*this));
  // The address is taken before ownership moves to the map. It stays valid while the map keeps the
  // entry, as the map holds a pointer to the container and not the container itself.
  TConteneurParametre* Resultat = Conteneur.get();
  FConteneurs.emplace(AInfoParametre, std::move(Conteneur));
  return Resultat;
}

// ---------------------------------------------------------------------------------------------
// Containers

TConteneurParametre::TConteneurParametre(String ANom, ISerialisateurParametre* ASerialisateur)
    : FNom(std::move(ANom)), FAdresseValeur(nullptr), FSerialisateur(ASerialisateur) {
  void* Stockage = AllouerValeur(static_cast<size_t>(FSerialisateur->TailleMemoire()));
  try {
    FSerialisateur->ConstruireValeur(Stockage);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the storage is released here.
    LibererValeur(Stockage);
    throw;
  }
  FAdresseValeur = Stockage;
}

TConteneurParametre::~TConteneurParametre() {
  FSerialisateur->DetruireValeur(FAdresseValeur);
  LibererValeur(FAdresseValeur);
}

void TStockageElements::Allouer(ISerialisateurParametre* ASerialisateur, Int64 ANombre) {
  // What was held is destroyed first, while FSerialisateur and FTaille still describe it; a count
  // of zero or less then leaves the storage empty.
  Liberer();
  if (ANombre <= 0) return;
  FSerialisateur = ASerialisateur;
  FTaille = ASerialisateur->Taille();
  FDonnees = AllouerValeur(static_cast<size_t>(ANombre * FTaille));
  // FNombre counts the elements already built, so if the one at index 3 throws, Liberer destroys
  // 2, 1 and 0 and leaves out the unfinished one.
  for (FNombre = 0; FNombre < ANombre; ++FNombre) {
    try {
      FSerialisateur->ConstruireValeur(Element(FNombre));
    } catch (...) {
      Liberer();
      throw;
    }
  }
}

void TStockageElements::Liberer() {
  if (!FDonnees) return;
  for (Int64 I = FNombre; I-- > 0;) FSerialisateur->DetruireValeur(Element(I));
  LibererValeur(FDonnees);
  // With FDonnees nil, a second call does nothing and Allouer can start again.
  FDonnees = nullptr;
  FNombre = 0;
}

}  // namespace qv
