// Display objects in collections: each object has an identifier unique in its collection (case
// ignored), three texts, visible and active flags and an optional sub-collection. One refresh
// pass reports whether the structure or only the texts changed. Objects are addressed by dotted
// paths: the parent's address, a dot, the identifier.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/base/Types.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

class TCollectionAffichage;

struct TEtatMiseAJourAffichage {
  bool Visible = true;
  bool Actif = true;
  bool Force = false;
};

class TObjetAffichage {
 public:
  TObjetAffichage() = default;
  virtual ~TObjetAffichage();
  TObjetAffichage(const TObjetAffichage&) = delete;
  TObjetAffichage& operator=(const TObjetAffichage&) = delete;

  TCollectionAffichage* Collection = nullptr;
  String Identifiant;
  String Textes[3];
  bool Visible = true;
  bool Actif = true;
  std::unique_ptr<TCollectionAffichage> SousCollection;
  std::function<void(void* AContexte, TObjetAffichage* AObjet, TEtatMiseAJourAffichage& AEtat)> SurMettreAJour;

  virtual TColor CouleurFond() const { return 0x8000000F; }       // clBtnFace
  virtual TColor CouleurSelection() const { return 0x8000000D; }  // clHighlight

  // The owner of its collection when that owner is a display object.
  TObjetAffichage* Parent() const;
  TObjetAffichage* SuivantVisible(bool AMemeNiveau);
};

class TSetupObjetAffichage {
 public:
  static void SetActif(TObjetAffichage* AObjet, bool AActif) { AObjet->Actif = AActif; }
  static void SetVisible(TObjetAffichage* AObjet, bool AVisible) { AObjet->Visible = AVisible; }
};

enum class TypeChangementUpdateCollectionAffichage { CUCA_Structure, CUCA_Libelles };
using TypeChangementsUpdateCollectionAffichage = std::set<TypeChangementUpdateCollectionAffichage>;

// Owns its objects.
class TCollectionAffichage {
 public:
  explicit TCollectionAffichage(TObjetAffichage* AOwner = nullptr) : FOwner(AOwner) {}
  ~TCollectionAffichage();
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  TObjetAffichage* ObjetAffichageCourant = nullptr;
  TObjetAffichage* Owner() const { return FOwner; }

  // -1 (and nothing taken) when an object of that identifier is there.
  Integer Ajouter(std::unique_ptr<TObjetAffichage> AObjet);
  Integer Inserer(std::unique_ptr<TObjetAffichage> AObjet, Integer AIndex);
  // Hands the object back to the caller; nullptr when it is not here.
  std::unique_ptr<TObjetAffichage> Supprimer(TObjetAffichage* AObjet);
  Integer IndexOf(const TObjetAffichage* AObjet) const;
  Integer Nombre() const { return Integer(FList.size()); }
  Integer NombreVisibles() const;
  TObjetAffichage* Objet(Integer APosition) const;

  static String FabriqueAdresse(const String& AAdresse, const String& AID) { return AAdresse + u"." + AID; }
  // The parts between dots (a run of dots is one separator); empty for an empty address.
  static std::vector<String> SplitAdresse(const String& AAdresse);
  static bool IDValide(const String& AID) { return AID.find(u'.') == String::npos; }

  void Update(void* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

 private:
  bool Existe(const String& AIdentifiant) const;
  TObjetAffichage* FOwner;
  std::vector<std::unique_ptr<TObjetAffichage>> FList;
};

}  // namespace qv
