#include "users/NetFormatterBaseUtilisateursAncienne.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/OctetsLE.h"
#include "core/base/PagesDeCode.h"
#include "store/NetBase.h"
#include "tables/Xi.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/NetFormatterBaseUtilisateurs.h"
#include "users/OutilsTablesUTI.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFormatterBaseUtilisateursAncienne, TNetFormatter)

const TClasseNetFormatterBaseUtilisateursAncienne& TClasseNetFormatterBaseUtilisateursAncienne::Instance() {
  static const TClasseNetFormatterBaseUtilisateursAncienne& L = *new TClasseNetFormatterBaseUtilisateursAncienne;
  return L;
}

bool TClasseNetFormatterBaseUtilisateursAncienne::EstFormatGere(Word ASignature, const String&,
                                                                TBinaryFormatter*) const {
  return ASignature != CSignatureBaseUtilisateurs;
}

std::unique_ptr<TNetFormatter> TClasseNetFormatterBaseUtilisateursAncienne::Creer(INetFichier* AFichier,
                                                                                  TStream* AFlux,
                                                                                  bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(
      Construire<TNetFormatterBaseUtilisateursAncienne>(*this, AFichier, AFlux, ALibererFlux));
}

Integer TNetFormatterBaseUtilisateursAncienne::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  AVersion = CreerVersion({1, 0, 0, 0});
  AProduit = PQV_BASEUTILISATEUR;
  return 1;
}

namespace {

// The older layouts' short texts: a length then the characters, the length cut at the capacity.
String TexteAnsiAncien(const Byte* ASource, size_t ACapacite) {
  const size_t Longueur = std::min<size_t>(ASource[0], ACapacite);
  return AnsiVersString(std::string_view(reinterpret_cast<const char*>(ASource + 1), Longueur));
}

String TexteUnicodeAncien(const Byte* ASource, size_t ACapacite) {
  const size_t Longueur = std::min<size_t>(LireWordLE(ASource), ACapacite);
  String Texte;
  Texte.reserve(Longueur);
  for (size_t I = 0; I < Longueur; ++I) Texte.push_back(static_cast<char16_t>(LireWordLE(ASource + 2 + 2 * I)));
  return Texte;
}

String TexteAncien(const Byte* ASource, bool AUnicode, size_t ACapacite) {
  return AUnicode ? TexteUnicodeAncien(ASource, ACapacite) : TexteAnsiAncien(ASource, ACapacite);
}

// Where each field of a profile record is (offsets from the record's start).
struct TDispositionProfilAncien {
  Integer Taille;
  bool Unicode;          // W32, W30, W255 texts; else A32, A30, A255
  bool PortNumerique;    // the port is a 16-bit number at its offset, else a text of 30
  Integer Port, BaseAssociee, PosteHote, AdresseHote, Iconifier, DemarrerEnService;
};
constexpr TDispositionProfilAncien DispositionsProfilsAnciens[] = {
    {372, false, true, 38, 40, 296, 328, 368, 369},   {420, false, true, 38, 40, 296, 328, 418, 419},
    {448, false, false, 37, 68, 324, 356, 446, 447},  {456, false, false, 37, 68, 324, 356, 454, 455},
    {808, true, false, 70, 132, 644, 708, 806, 807},
};

// How the login and the password of a user record are kept.
enum class TypeLoginAncien { EnClair, AncienChiffre, Chiffre };
struct TDispositionUtilisateurAncien {
  Integer Taille;
  bool Unicode;
  TypeLoginAncien Login;
  Integer MotDePasse, MDPModifiable, AdminPotentiel;
};
// The login is at 37 (70 in the Unicode layout).
constexpr TDispositionUtilisateurAncien UtilisateurV1 = {80, false, TypeLoginAncien::EnClair, 41, 57, 79};
constexpr TDispositionUtilisateurAncien UtilisateurV2 = {112, false, TypeLoginAncien::EnClair, 72, 88, 110};
constexpr TDispositionUtilisateurAncien UtilisateurV9 = {91, false, TypeLoginAncien::AncienChiffre, 73, 89, 90};
constexpr TDispositionUtilisateurAncien UtilisateurV10 = {168, true, TypeLoginAncien::Chiffre, 138, 166, 167};

struct TDispositionGroupeAncien {
  Integer Taille;
  bool Unicode;
  Integer Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion;  // -1: not in the record
};
constexpr TDispositionGroupeAncien GroupeV1 = {72, false, 37, 38, -1, -1};
constexpr TDispositionGroupeAncien GroupeV7 = {76, false, 37, 38, 70, 72};
constexpr TDispositionGroupeAncien GroupeV8 = {75, false, 37, 38, 70, 71};
constexpr TDispositionGroupeAncien GroupeV10 = {108, true, 70, 71, 103, 104};

constexpr Cardinal FinSection555 = 555;
constexpr Cardinal FinSection666 = 666;
constexpr size_t TailleDroits = 32;

// Reads the four sections of one file into the tables of the base.
class TLecteurBaseUtilisateursAncienne {
 public:
  TLecteurBaseUtilisateursAncienne(TStream& AFlux, TNetBaseUtilisateurs& ABase) : FFlux(AFlux), FBase(ABase) {}

  void Lire() {
    const Cardinal VersionProfils = LireProfils();
    LireUtilisateurs(VersionProfils);
    LireGroupes(VersionProfils);
    LireAffectations();
  }

 private:
  struct TEnteteSection {
    Cardinal Version = 0;
    Integer Nombre = 0;
    Cardinal Compteur = 0;
  };

  template <class T>
  TXiClientServeur<T>& Table(const char16_t* ANom) {
    TNetXiBaseUtilisateurs* Net = FBase.NetTable(ANom);
    auto* Table = Net ? dynamic_cast<TXiClientServeur<T>*>(Net->GetTable()) : nullptr;
    if (!Table) throw Exception(Texte(SFormatFichierInconnu));
    return *Table;
  }

  // ANombre bytes, else an Exception with the section's message.
  void LireOctets(Byte* ADestination, Integer ANombre, const TResourceString& AProbleme) {
    if (FFlux.Read(ADestination, ANombre) != ANombre) throw Exception(Texte(AProbleme));
  }
  TEnteteSection LireEntete(const TResourceString& AProbleme) {
    Byte Octets[12];
    LireOctets(Octets, 12, AProbleme);
    return {LireCardinalLE(Octets), LireIntegerLE(Octets + 4), LireCardinalLE(Octets + 8)};
  }
  // The count of records of ATaille bytes, refused when the rest of the file cannot hold them.
  void VerifierNombre(const TEnteteSection& AEntete, Integer ATaille, const TXiClientServeur_& ATable) {
    const Int64 Reste = FFlux.GetSize() - FFlux.GetPosition();
    if (AEntete.Nombre < 0 || static_cast<Int64>(AEntete.Nombre) > Reste / ATaille)
      throw Exception(Texte(SNombreEnregistrementsAnciensImpossible,
                            {ATable.ClasseObjet().NomClasse(), AEntete.Nombre, ATaille, Reste}));
  }
  void VerifierFin(Cardinal AFin, const TResourceString& AProbleme) {
    Byte Octets[4];
    LireOctets(Octets, 4, AProbleme);
    if (LireCardinalLE(Octets) != AFin) throw Exception(Texte(AProbleme));
  }
  // The record created as it is, its ident kept; the ident counter follows the idents read.
  template <class T>
  void Creer(TXiClientServeur<T>& ATable, T& AEnregistrement) {
    if (ATable.CreerEnMemoire(&AEnregistrement) == 0) detail_uti::LeverRefus(ATable, false);
    detail_uti::ReleverCompteurIdent(ATable, AEnregistrement.Ident);
  }
  void Completer(const TXiClientServeur_& ATable) {
    if (TBaseXi* Base = FBase.GetBaseXi()) Base->InitialiserArticlesInitiaux(&ATable.ClasseObjet(), EstBaseRecue(FBase.GetEtats()));
  }
  // Reads the records of one section, each handed to ALire with its bytes.
  template <class TLire>
  void LireSection(const TEnteteSection& AEntete, Integer ATaille, TXiClientServeur_& ATable,
                   const TResourceString& AProbleme, TLire ALire) {
    ATable.SetCompteurIdent(AEntete.Compteur);
    VerifierNombre(AEntete, ATaille, ATable);
    std::vector<Byte> Octets(static_cast<size_t>(ATaille));
    for (Integer I = 0; I < AEntete.Nombre; ++I) {
      LireOctets(Octets.data(), ATaille, AProbleme);
      ALire(Octets.data());
    }
  }
  IInterventionsBaseUtilisateurs* Interventions() const { return FBase.GetInterventions(); }

  Cardinal LireProfils() {
    auto& Profils = Table<TypeProfilServeur>(CNomDonneeProfilServeur);
    const TEnteteSection Entete = LireEntete(SProblemeLectureProfilsServeur);
    if (Entete.Version < 1 || Entete.Version > 5) throw Exception(Texte(SVersionProfilServeurInconnue));
    const TDispositionProfilAncien& D = DispositionsProfilsAnciens[Entete.Version - 1];
    const TypeVersion Version = CreerVersion({1, 0, 0, static_cast<Byte>(Entete.Version)});
    LireSection(Entete, D.Taille, Profils, SProblemeLectureProfilsServeur, [&](const Byte* R) {
      TypeProfilServeur P;
      Profils.InitialiserContenu(P);
      const Cardinal Ident = LireCardinalLE(R);
      const String Nom = TexteAncien(R + 4, D.Unicode, 32);
      // Before version 5 a record without ident or name keeps the defaults.
      if (D.Unicode || (Ident != 0 && !Nom.empty())) {
        P.Ident = Ident;
        P.Nom = Nom;
        P.PortTcpEcoute = D.PortNumerique ? IntToStr(LireWordLE(R + D.Port)) : TexteAncien(R + D.Port, D.Unicode, 30);
        P.BaseAssociee = TexteAncien(R + D.BaseAssociee, D.Unicode, 255);
        P.PosteHote = TexteAncien(R + D.PosteHote, D.Unicode, 30);
        const Byte* A = R + D.AdresseHote;
        P.AdresseHote = {LireWordLE(A), LireWordLE(A + 2), LireCardinalLE(A + 4), 0};
        std::memcpy(&P.AdresseHote.Zeros, A + 8, 8);
        P.Iconifier = R[D.Iconifier] != 0;
        P.DemarrerEnService = R[D.DemarrerEnService] != 0;
      }
      if (P.Ident == 0) return;  // no article without an ident
      if (IInterventionsBaseUtilisateurs* I = Interventions()) I->ConvertirProfilServeur(Version, P);
      Creer(Profils, P);
    });
    VerifierFin(FinSection555, SProblemeLectureProfilsServeur);
    Completer(Profils);
    return Entete.Version;
  }

  void LireUtilisateurs(Cardinal AVersionProfils) {
    auto& Utilisateurs = Table<TypeUtilisateur>(CNomDonneeUtilisateur);
    const TEnteteSection Entete = LireEntete(SProblemeLectureUtilisateurs);
    Cardinal Version = Entete.Version;
    if (AVersionProfils == 5 && Version == 9) Version = 10;
    const TDispositionUtilisateurAncien* D = nullptr;
    switch (Version) {
      case 1: D = &UtilisateurV1; break;
      case 2: case 7: D = &UtilisateurV2; break;
      case 9: D = &UtilisateurV9; break;
      case 10: D = &UtilisateurV10; break;
      default: throw Exception(Texte(SVersionUtilisateursInconnue));
    }
    LireSection(Entete, D->Taille, Utilisateurs, SProblemeLectureUtilisateurs, [&](const Byte* R) {
      TypeUtilisateur U;
      Utilisateurs.InitialiserContenu(U);
      U.Ident = LireCardinalLE(R);
      if (U.Ident == 0) return;  // no article without an ident
      U.NomUtilisateur = TexteAncien(R + 4, D->Unicode, 32);
      bool GarderCasse = false;
      switch (D->Login) {
        case TypeLoginAncien::EnClair: {
          const String Clair = TexteAnsiAncien(R + 37, 3);
          GarderCasse = Clair == u"ENT" || Clair == u"SSO";
          U.LoginUtilisateur.SetValeur(Clair);
          U.MotDePasse.DepuisAncienFormat(R + D->MotDePasse, 15, GarderCasse);
          break;
        }
        case TypeLoginAncien::AncienChiffre:
          U.LoginUtilisateur.DepuisAncienFormat(R + 37, 35);
          U.MotDePasse.DepuisAncienFormat(R + D->MotDePasse, 15, false);
          break;
        case TypeLoginAncien::Chiffre:
          std::memcpy(U.LoginUtilisateur.FValeurCryptee.data(), R + 70, TypeLoginCrypte::TailleOctets);
          std::memcpy(U.MotDePasse.FValeurCryptee.data(), R + D->MotDePasse, TypeMotDePasseCrypte::TailleOctets);
          break;
      }
      U.MDPModifiable = R[D->MDPModifiable] != 0;
      U.AdminPotentiel = R[D->AdminPotentiel] != 0;
      const String Login = U.LoginUtilisateur.GetValeur();
      if (U.NomUtilisateur.empty()) U.NomUtilisateur = Login;
      U.GenreUtilisateur = Login == u"SPR"   ? GU_SuperUtilisateur
                           : Login == u"INV" ? GU_Invite
                           : Login == u"ENT" ? GU_ENT
                           : Login == u"SSO" ? GU_SSO
                                             : GU_Standard;
      Creer(Utilisateurs, U);
    });
    VerifierFin(FinSection666, SProblemeLectureUtilisateurs);
    Completer(Utilisateurs);
  }

  // The authorisation byte of a group record of that version.
  static TypeGenreAutorisation Autorisation(Byte AValeur, Cardinal AVersion) {
    Byte Valeur = AValeur;
    if (AVersion <= 2) Valeur = Valeur <= 1 ? GA_Admin : Valeur == 2 ? GA_Modif : GA_Consult;
    if (AVersion <= 8 && Valeur != GA_Admin && Valeur != GA_Modif && Valeur != GA_Consult) Valeur = GA_Modif;
    // A value no version knows gives the least rights.
    return Valeur > GA_Consult ? GA_Consult : static_cast<TypeGenreAutorisation>(Valeur);
  }

  void LireGroupes(Cardinal AVersionProfils) {
    auto& Groupes = Table<TypeGroupeUtilisateurs>(CNomDonneeGroupeUtilisateurs);
    const TEnteteSection Entete = LireEntete(SProblemeLectureGroupesUtilisateurs);
    Cardinal Version = Entete.Version;
    if (AVersionProfils == 5 && Version == 9) Version = 10;
    if (Version < 1 || Version > 10) throw Exception(Texte(SVersionGroupeUtilisateursInconnue));
    const TDispositionGroupeAncien& D = Version <= 6 ? GroupeV1 : Version == 7 ? GroupeV7 : Version <= 9 ? GroupeV8 : GroupeV10;
    const TypeVersion VersionIntervention = CreerVersion({1, 0, 0, static_cast<Byte>(Version)});
    LireSection(Entete, D.Taille, Groupes, SProblemeLectureGroupesUtilisateurs, [&](const Byte* R) {
      TypeGroupeUtilisateurs G;
      Groupes.InitialiserContenu(G);
      G.Ident = LireCardinalLE(R);
      G.Nom = TexteAncien(R + 4, D.Unicode, 32);
      if (G.Ident == 0 || G.Nom.empty()) return;
      G.Autorisations = Autorisation(R[D.Autorisations], Version);
      G.Droits.assign(R + D.Droits, R + D.Droits + TailleDroits);
      if (D.DeconnexionAuto >= 0) G.DeconnexionAuto = R[D.DeconnexionAuto] != 0;
      if (D.DelaiDeconnexion >= 0) G.DelaiDeconnexion = LireCardinalLE(R + D.DelaiDeconnexion);
      if (IInterventionsBaseUtilisateurs* I = Interventions()) I->ConvertirDroitsGroupe(VersionIntervention, G.Droits);
      Creer(Groupes, G);
    });
    VerifierFin(FinSection666, SProblemeLectureGroupesUtilisateurs);
    Completer(Groupes);
  }

  void LireAffectations() {
    auto& Affectations = Table<TypeAffectationUtilisateur>(CNomDonneeAffectationUtilisateur);
    auto& Profils = Table<TypeProfilServeur>(CNomDonneeProfilServeur);
    auto& Utilisateurs = Table<TypeUtilisateur>(CNomDonneeUtilisateur);
    auto& Groupes = Table<TypeGroupeUtilisateurs>(CNomDonneeGroupeUtilisateurs);
    const TEnteteSection Entete = LireEntete(SProblemeLectureAffectationUtilisateur);
    LireSection(Entete, 16, Affectations, SProblemeLectureAffectationUtilisateur, [&](const Byte* R) {
      TypeAffectationUtilisateur A;
      Affectations.InitialiserContenu(A);
      A.Ident = LireCardinalLE(R);
      A.NumeroProfilServeur = Profils.NumeroDeIdent(LireCardinalLE(R + 4));
      A.NumeroGroupeUtilisateurs = Groupes.NumeroDeIdent(LireCardinalLE(R + 8));
      A.NumeroUtilisateur = Utilisateurs.NumeroDeIdent(LireCardinalLE(R + 12));
      // An assignment to an article that is gone is dropped.
      if (A.Ident == 0 || A.NumeroProfilServeur == 0 || A.NumeroGroupeUtilisateurs == 0 || A.NumeroUtilisateur == 0)
        return;
      Creer(Affectations, A);
    });
    VerifierFin(FinSection555, SProblemeLectureAffectationUtilisateur);
    Completer(Affectations);
  }

  TStream& FFlux;
  TNetBaseUtilisateurs& FBase;
};

}  // namespace

void TNetFormatterBaseUtilisateursAncienne::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  auto* Base = GetFichier() ? dynamic_cast<TNetBaseUtilisateurs*>(GetFichier()->GetNetBase()) : nullptr;
  if (!Base) throw EExceptionFormatFichierInconnu(Texte(SFormatFichierInconnu));
  Base->SetVersion(CreerVersion({1, 0, 0, 0}), true);
  if (Base->AEtat(EB_LectureFlux)) Base->ViderTables();
  TLecteurBaseUtilisateursAncienne(*GetFlux(), *Base).Lire();
}

}  // namespace qv
