// The students of the school base: one article per student, with the birth, the current and the
// previous schooling, the login records, the certificates and the links to the student reference
// lists. Two students never share surname, first name and birth date, a non-empty national
// identifier or a CAS login record. Students have no built-in articles.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/core/Type_EtatAttestation.h"
#include "school/tables/core/Type_RepasEleve.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "tables/Xi.h"

namespace qv {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDivisionGEP;
class TXiDossierMedical;
class TXiEleveGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiDozeZod;
class TXiMEF;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;
struct TypeCoordonnees;

// The schooling of the current year: curriculum code, repeating, regime, exit regime, status.
#define QV_CHAMPS_TypeScolariteActive(C) \
  C(Cardinal, NumeroMEF)                 \
  C(Boolean, Redoublant)                 \
  C(Cardinal, NumeroRegimeEleve)         \
  C(Cardinal, NumeroRegimeSortie)        \
  C(Cardinal, NumeroStatutEleve)         \
  C(TDateTime, DateDebutScolarite)       \
  C(TDateTime, DateFinScolarite)
QV_ENREGISTREMENT(TypeScolariteActive)

// The schooling of the previous year, with the establishment and the class attended.
#define QV_CHAMPS_TypeScolaritePrecedente(C) \
  C(Cardinal, NumeroMEF)                     \
  C(Cardinal, NumeroStatutEleve)             \
  C(TDateTime, DateDebutScolarite)           \
  C(TDateTime, DateFinScolarite)             \
  C(Cardinal, NumeroEtablissement)           \
  C(String, NomClasse)
QV_ENREGISTREMENT(TypeScolaritePrecedente)

// Orphan, ward of the state.
#define QV_CHAMPS_TypeInfoParents(C) \
  C(Boolean, Orphelin)               \
  C(Boolean, Pupille)
QV_ENREGISTREMENT(TypeInfoParents)

// The meals a student takes on each day of the week, by grid day (one byte a day).
using TypeRegimeHebdomadaire = TTableauIndexe<TypeJourGrille, TypeRepasEleve>;

#define QV_CHAMPS_TypeEleve(C)                                  \
  C(Cardinal, Ident)                                            \
  C(Cardinal, NumeroCivilite)                                   \
  C(String, Nom)                                                \
  C(String, Prenom)                                             \
  C(String, Prenom2)                                            \
  C(String, Prenom3)                                            \
  C(String, NumeroNational)                                     \
  C(TypeInfoNaissance, InfoNaissance)                           \
  C(Cardinal, NumeroCoordonnees)                                \
  C(TypeScolariteActive, ScolariteActive)                       \
  C(TypeScolaritePrecedente, ScolaritePrecedente)               \
  C(Cardinal, NumeroDefautEtablissementBase)                    \
  C(TDateTime, DateEntreeEtablissement)                         \
  C(TDateTime, DateSortieEtablissement)                         \
  C(Cardinal, NumeroDernierEtablissement)                       \
  C(Cardinal, NumeroProvenance)                                 \
  C(Cardinal, NumeroMotifDeSortie)                              \
  C(TypeInfoParents, InfoParents)                               \
  C(Boolean, EstDelegue)                                        \
  C(Boolean, AdhesionTransport)                                 \
  C(Cardinal, NumeroExamenScolaire)                             \
  C(Boolean, OptionHistoireDesArts)                             \
  C(Boolean, OptionLangueRegionaleA2)                           \
  C(TypeRegimeHebdomadaire, RegimeHebdomadaire)                 \
  C(Cardinal, NumeroDossierMedical)                             \
  C(Boolean, Appel)                                             \
  C(Cardinal, NumeroAuthentifiant)                              \
  C(Cardinal, NumeroAuthentifiantENT)                           \
  C(Cardinal, NumeroAuthentifiantCAS)                           \
  C(Boolean, RencontresSepareesDesResponsables)                 \
  C(TypeEtatAttestation, APER)                                  \
  C(TDateTime, DateAPER)                                        \
  C(TypeEtatAttestation, ASSR1)                                 \
  C(TDateTime, DateASSR1)                                       \
  C(TypeEtatAttestation, ASSR2)                                 \
  C(TDateTime, DateASSR2)                                       \
  C(TypeEtatAttestation, APS)                                   \
  C(TDateTime, DateAPS)                                         \
  C(TypeEtatAttestation, PSC1)                                  \
  C(TDateTime, DatePSC1)                                        \
  C(Cardinal, NumeroCompagnieAssurance)                         \
  C(String, PoliceAssurance)                                    \
  C(String, NomDivisionGEP)                                     \
  C(Cardinal, NumeroEleveGEP)                                   \
  C(Cardinal, IdentSconet)                                      \
  C(String, NumeroDansEtablissement)                            \
  C(Cardinal, IdPrv)                                            \
  C(TDateTime, DateModifSconet)                                 \
  C(Boolean, EstExportePostBac)                                 \
  C(Boolean, EstExtrait)                                        \
  C(Cardinal, NumeroDozeZod)
QV_ENREGISTREMENT(TypeEleve)

// IdPrv while the student service has reserved none.
inline constexpr Cardinal cIdPrvNonAttribue = 0xFFFFFFFFu;

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
  QV_CLASSE(TXiEleve_Base)
 public:
  TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance,
                TXiCoordonnees* ACoordonnees, TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux,
                TXiEleveGEP* AElevesGEP, TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                TXiExamenScolaire* AExamensScolaires, TXiDozeZod* ADozeZod, TXiMEF* AMEF,
                TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
                TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
                TXiVille* AVilles);

  // Every reference may be 0 but the own and workspace login records and the current exit regime.
  void DeclarerReferences() override;
  // modeUnique for a non-empty national identifier, else modeNonIndexe.
  virtual TypeModeIndexation FiltreIndex1(const TypeEleve& AEnregistrement) const = 0;
  // modeUnique for a CAS login record other than 0, else modeNonIndexe.
  virtual TypeModeIndexation FiltreIndex2(const TypeEleve& AEnregistrement) const = 0;

  // The student of exactly that surname, first name and birth date (as the unique index compares
  // them); 0 when none.
  Cardinal ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const;
  // The student of that national identifier; 0 at once for an empty one, 0 when none.
  Cardinal ChercherParNumeroNational(const String& ANumeroNational) const;

  // The students whose field holds that number (0: those whose field is 0), in index order.
  TCardinalDynArray NumerosElevesDAuthentifiant(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDAuthentifiantCAS(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDAuthentifiantENT(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeCompagnieAssurance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeCoordonnees(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeDossierMedical(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDEleveGEP(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeDernierEtablissement(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDEtablissementPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDExamenScolaire(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMEF(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMEFPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeMotifDeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDePaysNaissance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDePaysNationalite(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeProvenance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeRegimeEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeRegimeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeStatutEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeStatutElevePrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesDeVilleNaissance(Cardinal ANumero) const;

  TIndexComparaison<TypeEleve>* FIndexNomPrenomNaissance;  // unique
  TIndexComparaison<TypeEleve>* FIndexSconetEtablissementBase;
  TIndexComparaison<TypeEleve>* FIndexExportePostBacNomPrenom;
  TIndexComparaison<TypeEleve>* FIndexEleveGEP;
  TIndexComparaison<TypeEleve>* FIndexExtraitNomPrenom;
  TIndexComparaison<TypeEleve>* FIndexNumeroNational;  // unique among the non-empty ones
  TIndexComparaison<TypeEleve>* FIndexNumeroDansEtablissement;
  TIndexComparaison<TypeEleve>* FIndexIdPrv;
  TIndexComparaison<TypeEleve>* FIndexAuthentifiantENT;
  TIndexComparaison<TypeEleve>* FIndexAuthentifiant;
  TIndexComparaison<TypeEleve>* FIndexAuthentifiantCAS;  // unique among those other than 0
  TIndexComparaison<TypeEleve>* FIndexCivilite;
  TIndexComparaison<TypeEleve>* FIndexCompagnieAssurance;
  TIndexComparaison<TypeEleve>* FIndexCoordonnees;
  TIndexComparaison<TypeEleve>* FIndexNomDivisionGEP;
  TIndexComparaison<TypeEleve>* FIndexDossierMedical;
  TIndexComparaison<TypeEleve>* FIndexDernierEtablissement;
  TIndexComparaison<TypeEleve>* FIndexEtablissementPrecedent;
  TIndexComparaison<TypeEleve>* FIndexEtablissementBase;
  TIndexComparaison<TypeEleve>* FIndexExamenScolaire;
  TIndexComparaison<TypeEleve>* FIndexDozeZod;
  TIndexComparaison<TypeEleve>* FIndexMEF;
  TIndexComparaison<TypeEleve>* FIndexMEFPrecedent;
  TIndexComparaison<TypeEleve>* FIndexMotifDeSortie;
  TIndexComparaison<TypeEleve>* FIndexPaysNaissance;
  TIndexComparaison<TypeEleve>* FIndexPaysNationalite;
  TIndexComparaison<TypeEleve>* FIndexProvenance;
  TIndexComparaison<TypeEleve>* FIndexRegimeEleve;
  TIndexComparaison<TypeEleve>* FIndexRegimeSortie;
  TIndexComparaison<TypeEleve>* FIndexStatutEleve;
  TIndexComparaison<TypeEleve>* FIndexStatutElevePrecedent;
  TIndexComparaison<TypeEleve>* FIndexVilleNaissance;

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TXiDivisionGEP* FDivisionsGEP;
  TXiDossierMedical* FDossiersMedicaux;
  TXiEleveGEP* FElevesGEP;
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamensScolaires;
  TXiDozeZod* FDozeZod;
  TXiMEF* FMEF;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatutsEleve;
  TXiVille* FVilles;
};

class TXiEleve : public TXiEleve_Base {
  QV_CLASSE(TXiEleve)
 public:
  using TXiEleve_Base::TXiEleve_Base;

  TypeModeIndexation FiltreIndex1(const TypeEleve& AEnregistrement) const override;
  TypeModeIndexation FiltreIndex2(const TypeEleve& AEnregistrement) const override;
  // The default exit regime, the main establishment of the base and no IdPrv reserved.
  void InitialiserContenu(TypeEleve& AEnregistrement) override;

  // The student's address record; the addresses table's defaults when the student or the record
  // does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  // The student exists and his guardians are met separately.
  bool EstAvecRencontresSeparees(Cardinal ANumero) const;
  // The student exists and left strictly before ADate (0: the clock's day); ADateSortie receives
  // the date he left, else 0.
  bool EstSorti(Cardinal ANumero, TDateTime ADate, TDateTime& ADateSortie) const;
  // Not EstSorti: a number that is no student counts as present.
  bool EstPresent(Cardinal ANumero, TDateTime ADate) const;

  // ChercherParNomPrenomNaissance; with ASansCasseNiAccents, the first student at or after the
  // reduced names when his names equal the given ones ignoring case and accents and his birth
  // date is exactly ADateNaissance. 0 when none.
  Cardinal ChercherParIdentite(const String& ANom, const String& APrenom, bool ASansCasseNiAccents,
                               TDateTime ADateNaissance) const;
  // The students of that surname and first name ignoring case and accents, in index order.
  TCardinalDynArray NumerosHomonymes(const String& ANom, const String& APrenom) const;
  // The students of that surname ignoring case and accents born exactly on ADateNaissance.
  TCardinalDynArray NumerosElevesDeNomEtNaissance(const String& ANom, TDateTime ADateNaissance) const;
  // The students whose NomDivisionGEP is exactly the division's name; none for a missing division.
  TCardinalDynArray NumerosElevesDeDivisionGEP(Cardinal ANumeroDivisionGEP) const;
  // The class delegates in number order, and their count.
  TCardinalDynArray NumerosElevesDelegues() const;
  Integer NombreElevesDelegues() const;
  // The town of the student's address record; 0 for no student.
  Cardinal NumeroVilleDEleve(Cardinal ANumero) const;
  // The students, in number order, whose NumeroVilleDEleve is ANumeroVille.
  TCardinalDynArray NumerosElevesDeVille(Cardinal ANumeroVille) const;
  // Some student has no regime.
  bool ExisteEleveSansRegime() const;
  // With AMode 2: the present students (extracted ones only with AExtraitsSeulement) that no other
  // student shares surname and first name with, in the order of names; any other mode: none.
  TCardinalDynArray NumerosElevesIdentifiablesParNomPrenom(Byte AMode, bool AExtraitsSeulement) const;
};

}  // namespace qv
