// The teaching services: a teacher teaching a subject or a sub-subject to a class, a group, or the
// part of a group within one class. The record, its references and indexes come from
// TableDor_Service.schema; the defaults, the lookups and the walks over a service's family (its
// parent, children, sub-services, attached services and teachers) are here.
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Service.schema.h"

namespace qv {

// A subject service (not a sub-subject one).
inline bool EstServiceDeMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }
inline void SetGenreService(TypeService& AService, TypeGenreService AGenre) { AService.GenreService = AGenre; }

class TXiService : public TXiService_Base {
  QV_CLASSE(TXiService)
 public:
  using TXiService_Base::TXiService_Base;

  // The service of a subject or a sub-subject, its ident-to-ident links to the table itself.
  void DeclarerReferences() override;
  // A shown, visible service of a subject, last in the transcript, showing its responsible
  // teacher; the other display settings from the configuration's service defaults.
  void InitialiserContenu(TypeService& AEnregistrement) override;

  // Key lookups. The service with exactly that key; 0 when none.
  Cardinal GetNumeroService(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                            Cardinal AProfesseur) const;
  // The sub-subject service of that key (the parent takes no part in the search).
  bool ChercherServiceDeSousMatiere(Cardinal AServicePere, Cardinal ASousMatiere, Cardinal AClasse, Cardinal AGroupe,
                                    Cardinal AProfesseur, Cardinal& ANumeroService) const;
  TCardinalDynArray GetListeServicesDeMatiereEtGenre(Cardinal AMatiere, TypeGenreService AGenre) const;
  TCardinalDynArray GetListeServicesDeMatiere(Cardinal AMatiere) const {
    return GetListeServicesDeMatiereEtGenre(AMatiere, GS_Matiere);
  }
  TCardinalDynArray GetListeServicesDeSousMatiere(Cardinal ASousMatiere) const {
    return GetListeServicesDeMatiereEtGenre(ASousMatiere, GS_SousMatiere);
  }
  TCardinalDynArray GetListeServicesDeProfesseur(Cardinal AProfesseur) const {
    return NumerosServicesDeProfesseur(AProfesseur);
  }
  // Whether AConvient (number, record) holds for one of the teacher's services, or of the
  // services of that subject (or sub-subject) and kind: they are asked in their index's order, up
  // to the first it holds for, and no list is made.
  using TConvientService = std::function<bool(Cardinal, const TypeService&)>;
  bool UnServiceDeProfesseur(Cardinal AProfesseur, const TConvientService& AConvient) const;
  bool UnServiceDeMatiereEtGenre(Cardinal AMatiere, TypeGenreService AGenre, const TConvientService& AConvient) const;
  TCardinalDynArray GetListeServicesDeSurMatiere(Cardinal ASurMatiere) const {
    return NumerosServicesDeSurMatiere(ASurMatiere);
  }
  // Every service of that kind, by subject, class, group and teacher.
  TCardinalDynArray GetListeServicesDeGenre(TypeGenreService AGenre) const;
  // The services of a group, then its parts by class; without AAvecClasses only those without a
  // class. Group 0 has none.
  TCardinalDynArray GetListeServicesDeGroupe(Cardinal ANumeroGroupe, bool AAvecClasses) const;
  // The services of a class, then its parts by group; without AAvecGroupes only those without a
  // group. Class 0 has none.
  TCardinalDynArray GetListeServicesDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const;
  // GetListeServicesDeClasse restricted to the subject services.
  TCardinalDynArray GetListeServicesDeMatiereDeClasse(Cardinal ANumeroClasse, bool AAvecGroupes) const;
  // The services of the part of a group within a class; without AAvecSousMatieres only the
  // subject services.
  TCardinalDynArray GetListeServicesDeGroupeDeClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse,
                                                     bool AAvecSousMatieres) const;

  // Field readers, 0 for a missing service.
  Cardinal GetNumeroClasse(Cardinal ANumeroService) const;
  Cardinal GetNumeroGroupe(Cardinal ANumeroService) const;
  Cardinal GetNumeroProfesseur(Cardinal ANumeroService) const;
  Cardinal GetNumeroServicePere(Cardinal ANumeroService) const;
  Cardinal GetNumeroServiceRattachement(Cardinal ANumeroService) const;
  // The parent of the service's parent (the parent itself for a parent that is its own).
  Cardinal GetNumeroServicePereDuPere(Cardinal ANumeroService) const;
  // The parent's record; the empty record and false when there is none.
  bool LireServicePere(Cardinal ANumeroService, TypeService& AService) const;
  // The same, raising EExceptionArticleInexistant when there is none.
  void LireServicePereExistant(Cardinal ANumeroService, TypeService& AService) const;

  // Predicates.
  bool EstServiceDeMatiere(Cardinal ANumeroService) const;
  // The service names both a class and a group: the part of a group within a class.
  bool EstServiceDeGroupeDeClasse(Cardinal ANumeroService) const;
  // The service exists and has no class.
  bool EstServiceSansClasse(Cardinal ANumeroService) const;
  // The service is not its own parent (false for 0).
  bool EstServiceFils(Cardinal ANumeroService) const { return ANumeroService != GetNumeroServicePere(ANumeroService); }
  // A subject service's own flag; a sub-subject service's parent's.
  bool EstEnCoEnseignement(Cardinal ANumeroService) const;
  bool EstProfesseurEnCoEnseignement(Cardinal ANumeroService, Cardinal AProfesseur) const;
  // The service's subject is a modern foreign language.
  bool EstServiceDeLVE(Cardinal ANumeroService) const;
  bool EstProfesseurDuService(Cardinal ANumeroService, Cardinal AProfesseur) const {
    return GetEnsembleProfesseursEnCoEnseignement(ANumeroService, true).Contient(AProfesseur);
  }

  // The subject of a service: a sub-subject service's is the subject above its sub-subject.
  Cardinal GetNumeroMatiere(Cardinal ANumeroService) const;
  Cardinal GetNumeroMatiereDeService(const TypeService& AService) const;
  Cardinal GetNumeroMetaMatiere(Cardinal ANumeroService) const;

  // The family. The children of the same kind (not a service that is its own parent).
  TCardinalDynArray GetListeServicesFils(Cardinal ANumeroService) const;
  // The sub-subject services: a part service's are found through its group's.
  TypeEnsembleCardinal GetEnsembleSousServices(Cardinal ANumeroService) const;
  TypeEnsembleCardinal GetEnsembleSousServicesDeProfesseur(Cardinal ANumeroService, Cardinal AProfesseur) const;
  Integer NombreSousServices(Cardinal ANumeroService) const { return GetEnsembleSousServices(ANumeroService).Count(); }
  // The sub-services ascending, then the children not among them, ascending.
  TCardinalDynArray GetListeSousServicesEtFils(Cardinal ANumeroService) const;
  // The subject services of parts attached to a whole-class service.
  TCardinalDynArray GetListeServicesRattaches(Cardinal ANumeroService) const;
  // For a part service: the whole-group service of the same kind, subject, group and teacher; 0
  // for any other service or when none exists.
  Cardinal GetNumeroServiceDeGroupe(Cardinal ANumeroService) const;
  // The subject service of the same subject, group and teacher in that class.
  Cardinal GetNumeroServiceEquivalentDansClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const;
  // The teachers of a service: its own teacher, and those of a co-taught subject service.
  TypeEnsembleCardinal GetEnsembleProfesseurs(Cardinal ANumeroService) const;
  // A sub-subject service's teacher; a subject service's own teacher with
  // AAvecProfesseurDuService, and in co-teaching its sub-services' teachers.
  TypeEnsembleCardinal GetEnsembleProfesseursEnCoEnseignement(Cardinal ANumeroService,
                                                              bool AAvecProfesseurDuService) const;

  // The timetable's names of three of the lookups above.
  Cardinal GetServiceSansClasse(Cardinal ANumeroService) const { return GetNumeroServiceDeGroupe(ANumeroService); }
  // For a service of a group: the service of the same kind and key within that class; 0 when none.
  Cardinal GetServiceDeGroupeDeClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) const;
  TCardinalDynArray ProfesseursDuService(Cardinal ANumeroService, bool AAvecProfesseurPropre) const {
    return GetEnsembleProfesseursEnCoEnseignement(ANumeroService, AAvecProfesseurPropre).GetTableau();
  }

 private:
  Cardinal NumeroDeServiceIdent(Cardinal AIdent) const { return AIdent == 0 ? 0 : NumeroDeIdent(AIdent); }
  TCardinalDynArray ListeFilsDeGenre(Cardinal AIdentPere, TypeGenreService AGenre) const;
};

}  // namespace qv
