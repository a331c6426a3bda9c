// The display texts of one person for letters and messages: title, name in one of the name
// formats, address lines, postal code, town, departement code and country, by the person's
// number in its own table; and those of the inspectors and of the staff.
#pragma once

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TXiAutorisationPersonnel;
class TXiClasse;
class TXiFonctionPersonnel;
class TXiInspecteurPedagogique;
class TXiNiveau;
class TXiPersonnel;
class TXiRelationPersonnelRessource;

// The first letter of a name, in capitals; empty for an empty name.
String InitialeNom(const String& ANom);
// A person's name in a format, from the title's text, the name and the first name; trimmed,
// empty for the second and third first names and for a value beyond the formats.
String FormaterNomEtPrenom(const String& ACivilite, const String& ANom, const String& APrenom,
                           TypeModeNomEtPrenom AMode);

// A student's name in a format: the rules of FormaterNomEtPrenom, but never a civility (the
// formats with one give the empty text), his second and third first names, all three joined,
// and his formatted first name.
String FormaterNomEtPrenomsEleve(const String& ANom, const String& APrenom, const String& APrenom2,
                                 const String& APrenom3, TypeModeNomEtPrenom AMode);
// The first name lower-cased but its first letter and each letter after a hyphen, ended at the
// first space past its third character: "ABCD-EFG" gives "Abcd-Efg", "AB CDE" "Ab cde".
String PremierPrenomFormatte(const String& APrenom);
// The first name trimmed and cut before its first space.
String PremierMotPrenom(const String& APrenom);

// Every text is empty for a person that does not exist.
struct IRequetesVisuIndividuMessage : virtual IInterface {
  static constexpr TGUID IID = GUID("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}");
  virtual String GetLibelleCivilite(Cardinal ANumero) const = 0;
  virtual String GetNomIndividu(Cardinal ANumero, TypeModeNomEtPrenom AMode) const = 0;
  virtual String GetAdresse1(Cardinal ANumero) const = 0;
  virtual String GetAdresse2(Cardinal ANumero) const = 0;
  virtual String GetAdresse3(Cardinal ANumero) const = 0;
  virtual String GetAdresse4(Cardinal ANumero) const = 0;
  virtual String GetCodePostal(Cardinal ANumero) const = 0;
  virtual String GetVille(Cardinal ANumero) const = 0;
  virtual String GetCodeDepartement(Cardinal ANumero) const = 0;
  virtual String GetPays(Cardinal ANumero) const = 0;
};

// What the texts read of a person.
struct TypeIndividuVisu {
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroCoordonnees = 0;
};

// The texts of a person of one table, from its title and its address record.
class TRequetesVisuIndividu : public TRequetesVisu, public virtual IRequetesVisuIndividuMessage {
  QV_INTERFACES(TRequetesVisu, IRequetesVisuIndividuMessage)
 public:
  String GetLibelleCivilite(Cardinal ANumero) const override;
  String GetNomIndividu(Cardinal ANumero, TypeModeNomEtPrenom AMode) const override;
  String GetAdresse1(Cardinal ANumero) const override;
  String GetAdresse2(Cardinal ANumero) const override;
  String GetAdresse3(Cardinal ANumero) const override;
  String GetAdresse4(Cardinal ANumero) const override;
  String GetCodePostal(Cardinal ANumero) const override;
  String GetVille(Cardinal ANumero) const override;
  String GetCodeDepartement(Cardinal ANumero) const override;
  String GetPays(Cardinal ANumero) const override;

 protected:
  TRequetesVisuIndividu(TRequetesVisuCivilite* ACivilites, TRequetesVisuCoordonnees* ACoordonnees)
      : FCivilites(ACivilites), FCoordonnees(ACoordonnees) {}
  // The person of that number; false when there is none.
  virtual bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const = 0;

 private:
  TRequetesVisuCivilite* FCivilites;
  TRequetesVisuCoordonnees* FCoordonnees;
};

class TRequetesVisuInspecteurPedagogique : public TRequetesVisuIndividu {
 public:
  // None is owned.
  TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs, TRequetesVisuCivilite* ACivilites,
                                     TRequetesVisuCoordonnees* ACoordonnees)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FInspecteurs(AInspecteurs) {}

  String GetNomInspecteur(Cardinal ANumero, TypeModeNomEtPrenom AMode) const { return GetNomIndividu(ANumero, AMode); }

 protected:
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiInspecteurPedagogique* FInspecteurs;
};

// The staff's texts. The staff's and their functions' tables are read through LireIndividu
// and NomFonction, which the base's object does not read: it finds no staff member.
class TRequetesVisuPersonnel : public TRequetesVisuIndividu {
 public:
  // None is owned; only the titles' and the addresses' texts are kept yet.
  TRequetesVisuPersonnel(TXiAutorisationPersonnel*, TXiClasse*, TXiFonctionPersonnel*, TXiNiveau*, TXiPersonnel*,
                         TXiRelationPersonnelRessource*, TRequetesVisuCivilite* ACivilites,
                         TRequetesVisuCoordonnees* ACoordonnees)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees) {}

  String GetNomPersonnel(Cardinal ANumero, TypeModeNomEtPrenom AMode) const { return GetNomIndividu(ANumero, AMode); }
  String GetNomSeulPersonnel(Cardinal ANumero) const { return GetNomIndividu(ANumero, MNP_Nom); }
  String GetPrenomPersonnel(Cardinal ANumero) const { return GetNomIndividu(ANumero, MNP_Prenom); }
  // The name of the member's function; empty when the member or the function does not exist.
  String GetFonctionPersonnel(Cardinal ANumero) const;

 protected:
  bool LireIndividu(Cardinal, TypeIndividuVisu&) const override { return false; }
  // The member's function number (0 when none) and the function's name (empty when none).
  virtual Cardinal FonctionDePersonnel(Cardinal) const { return 0; }
  virtual String NomFonction(Cardinal) const { return {}; }
};

}  // namespace qv
