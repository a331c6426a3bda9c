// A single base file of an older version, written by hand (the store writes the current layouts
// only): the 276-byte file header with the older version, the 44-byte base header, the
// parameters section ("PARAM") holding the bytes the caller laid out for that version's blocks
// (AideParametresAnciensDor.h), then one "DATA" section for every stored datum of the main file
// that a base of that version holds, in the file's order, each with its identifier counter, its
// article count and its records in the layout the stored base picks at that version (a canary
// before each record when that layout's format flags ask for one).
//
//   TEcrivainBaseMonoFichierAncienne E(*Base.Net, PQV_VELTRAC, {11, 5, 0, 0});
//   E.Ajouter<TNetClasseVLTAvant12_0_0>(u"CLASSE", Classe);   // checks the layout picked
//   E.Ecrire(Nom, CSignatureVLTMonoFichier, Parametres, "{...}");
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/store/AideStore.h"
#include "core/objets/Version.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetXi.h"

namespace qv {
namespace test {

class TEcrivainBaseMonoFichierAncienne {
 public:
  // ANet takes the product and the version: its stored data become those of that version.
  TEcrivainBaseMonoFichierAncienne(TNetBase& ANet, TypeProduitQuorvale AProduit, std::vector<Byte> AVersion)
      : FNet(ANet), FVersion(std::move(AVersion)) {
    if (FVersion.size() != 4) throw std::logic_error("a stored version has four numbers");
    FNet.SetProduitOrigine(AProduit);
    FNet.SetVersion(CreerVersion(FVersion), true);
  }

  // The stored table of ADonnee at that version, which must be of layout TLayout.
  template <class TLayout>
  TLayout& Table(const String& ADonnee) {
    auto* Table = dynamic_cast<TLayout*>(FNet.TrouverNetDonnee(ADonnee));
    if (!Table) throw std::logic_error("no datum " + StringVersUtf8(ADonnee) + " of the expected layout at that version");
    return *Table;
  }

  // One record of ADonnee, serialised by the layout TLayout the stored base picks for it.
  template <class TLayout>
  TEcrivainBaseMonoFichierAncienne& Ajouter(const String& ADonnee, const typename TLayout::TypeEnregistrementNet& AEnregistrement) {
    TLayout& T = Table<TLayout>(ADonnee);
    TConteneurParametre* Conteneur = T.Conteneur();
    *static_cast<typename TLayout::TypeEnregistrementNet*>(Conteneur->FAdresseValeur) = AEnregistrement;
    auto Formatter = FormatterMemoire();
    if (T.Format().Canaris) Formatter->EcrireCardinal(CanariArticle);
    T.EcrireEnregistrement(Formatter.get(), Conteneur);
    return AjouterArticle(ADonnee, OctetsFormatter(*Formatter));
  }

  // One article's bytes laid out by hand (canary included when the layout has one).
  TEcrivainBaseMonoFichierAncienne& AjouterArticle(const String& ADonnee, const TBytes& AOctets) {
    if (!FNet.TrouverNetDonnee(ADonnee)) throw std::logic_error("no datum " + StringVersUtf8(ADonnee) + " at that version");
    TDonnee& D = FDonnees[ADonnee];
    D.Octets.insert(D.Octets.end(), AOctets.begin(), AOctets.end());
    ++D.Nombre;
    return *this;
  }

  // The section of ADonnee written just before that of ASuivante: the program's order of its
  // tables puts the tables only older bases hold last, where the version that wrote the base had
  // them among the others (before the tables that refer to them).
  TEcrivainBaseMonoFichierAncienne& Devant(const String& ADonnee, const String& ASuivante) {
    FDevant.emplace_back(ADonnee, ASuivante);
    return *this;
  }

  // The datum's identifier counter (0 unless given: reading raises it to each ident read).
  TEcrivainBaseMonoFichierAncienne& Compteur(const String& ADonnee, Cardinal ACompteur) {
    FDonnees[ADonnee].Compteur = ACompteur;
    return *this;
  }

  // Only the sections of the data given records or a counter are written, the base header
  // counting them (a valid file: the data it lacks are read as tables the file does not hold),
  // for tests that read the file many times.
  TEcrivainBaseMonoFichierAncienne& SeulesDonneesRemplies() {
    FSeulesDonneesRemplies = true;
    return *this;
  }

  // The whole file: ASignature the writing product's, AParametres the section's content.
  TBytes Octets(Word ASignature, const TBytes& AParametres, const std::string& AIdentifiant) const {
    auto F = FormatterMemoire();
    TBytes Entete(276, 0);
    PlacerValeur<Word>(Entete, 0, ASignature);
    Entete[2] = 1;  // layout 1.1
    Entete[3] = 1;
    for (size_t I = 0; I < 4; ++I) PlacerValeur<Cardinal>(Entete, 260 + 4 * I, FVersion[I]);
    F->EcrireTampon(Entete.data(), static_cast<Integer>(Entete.size()));
    std::vector<TCustomNetDonnee*> Donnees;
    TNetFichier& Principal = *FNet.GetFichier(0);
    const TypeVersion Version = TronquerVersion(CreerVersion(FVersion), 3);
    for (Integer I = 0; I < Principal.NombreNetDonnees(); ++I) {
      TCustomNetDonnee* D = Principal.GetNetDonnee(I);
      if (VersionInferieureOuEgale(TronquerVersion(D->GetVersionApparition(), 3), Version) &&
          (!FSeulesDonneesRemplies || FDonnees.count(D->GetNom())))
        Donnees.push_back(D);
    }
    for (const auto& [Nom, Suivante] : FDevant) {
      const auto Position = [&](const String& ANom) {
        return std::find_if(Donnees.begin(), Donnees.end(), [&](TCustomNetDonnee* D) { return D->GetNom() == ANom; });
      };
      if (Position(Nom) == Donnees.end() || Position(Suivante) == Donnees.end())
        throw std::logic_error("no section " + StringVersUtf8(Nom) + " or " + StringVersUtf8(Suivante) + " at that version");
      TCustomNetDonnee* Deplacee = *Position(Nom);
      Donnees.erase(Position(Nom));
      Donnees.insert(Position(Suivante), Deplacee);
    }
    for (const auto& Entree : FDonnees) {
      const String& Nom = Entree.first;
      if (std::none_of(Donnees.begin(), Donnees.end(), [&](TCustomNetDonnee* C) { return C->GetNom() == Nom; }))
        throw std::logic_error("records for " + StringVersUtf8(Nom) + ", which the main file does not hold at that version");
    }
    TBytes Base(44, 0);
    PlacerValeur<Integer>(Base, 0, static_cast<Integer>(Donnees.size()));
    PlacerTexte(Base, 4, 39, AIdentifiant);
    F->EcrireTampon(Base.data(), static_cast<Integer>(Base.size()));
    const auto Section = [&](const TBytes& AContenu) {
      F->EcrireInteger(static_cast<Integer>(AContenu.size()));
      if (!AContenu.empty()) F->EcrireTampon(AContenu.data(), static_cast<Integer>(AContenu.size()));
    };
    F->EcrireChaine(u"PARAM");
    Section(AParametres);
    for (TCustomNetDonnee* D : Donnees) {
      F->EcrireChaine(u"DATA");
      F->EcrireChaine(D->GetNom());
      F->EcrireChaine(D->ClasseObjet().NomClasse());
      TBytes Contenu;
      if (dynamic_cast<TNetXi*>(D)) {
        const auto Trouve = FDonnees.find(D->GetNom());
        const TDonnee Vide;
        const TDonnee& Articles = Trouve != FDonnees.end() ? Trouve->second : Vide;
        Contenu.resize(8);
        PlacerValeur<Cardinal>(Contenu, 0, Articles.Compteur);
        PlacerValeur<Integer>(Contenu, 4, Articles.Nombre);
        Contenu.insert(Contenu.end(), Articles.Octets.begin(), Articles.Octets.end());
      }
      Section(Contenu);
    }
    return OctetsFormatter(*F);
  }

  // An older teacher edition's file of a base below 11 (the stored base a teacher edition's):
  // its marks, the 64-byte header and the fixed parameters of P with the data's quantities, then
  // each table's records one after another in the order of the file's associations. Only the
  // tables of cOrdreEditionProfesseur are written (each at its quantity's position).
  TBytes OctetsEditionProfesseurAncienne(TParametresFixesEssai P) const {
    struct TAssociation {
      const char16_t* Nom;
      size_t Position;
    };
    // Part of the associations' order, with the position of each one's quantity.
    static constexpr TAssociation cOrdreEditionProfesseur[] = {
        {u"NIVEAU", 1},   {u"MAQUETTERELEVE", 5}, {u"AUTORISATIONPROFESSEUR", 8}, {u"PROFESSEUR", 10},
        {u"CLASSE", 11},  {u"MATIERE", 15},       {u"ELEVE", 35},                 {u"SERVICE", 40},
        {u"DEVOIR", 43},  {u"NOTEDELEVE", 47}};
    for (const auto& Entree : FDonnees)
      if (std::none_of(std::begin(cOrdreEditionProfesseur), std::end(cOrdreEditionProfesseur),
                       [&](const TAssociation& A) { return Entree.first == A.Nom; }))
        throw std::logic_error("no place in the teacher edition's file for " + StringVersUtf8(Entree.first));
    P.Quantites = {};
    TBytes Donnees;
    for (const TAssociation& A : cOrdreEditionProfesseur)
      if (const auto Trouve = FDonnees.find(A.Nom); Trouve != FDonnees.end()) {
        P.Quantites[A.Position] = static_cast<Cardinal>(Trouve->second.Nombre);
        Donnees.insert(Donnees.end(), Trouve->second.Octets.begin(), Trouve->second.Octets.end());
      }
    TBytes R = {0xFF, 0xFF, 0, 0};
    const TBytes Entete = EnteteParametresFixes(P), Parametres = OctetsParametresFixes(P, true);
    R.insert(R.end(), Entete.begin(), Entete.end());
    R.insert(R.end(), Parametres.begin(), Parametres.end());
    R.insert(R.end(), Donnees.begin(), Donnees.end());
    return R;
  }

  void Ecrire(const String& ANom, Word ASignature, const TBytes& AParametres, const std::string& AIdentifiant) const {
    EcrireOctetsFichier(ANom, Octets(ASignature, AParametres, AIdentifiant));
  }

 private:
  struct TDonnee {
    Cardinal Compteur = 0;
    Integer Nombre = 0;
    TBytes Octets;
  };
  TNetBase& FNet;
  std::vector<Byte> FVersion;
  std::map<String, TDonnee> FDonnees;
  std::vector<std::pair<String, String>> FDevant;
  bool FSeulesDonneesRemplies = false;
};

}  // namespace test
}  // namespace qv
