// The services of the families around the subjects, each over its table: meta-subjects (their
// deletion detaching subjects and deleting what names them), the level links, sub-subjects,
// super-subjects and specialities.
#pragma once

#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiMetaMatiere;
class TXiRelationNiveauMetaMatiere;
class TXiSousMatiere;
class TXiSurMatiere;
class TXiSpecialite;

class TServiceMetaMatiere : public TServiceTableScolaire<IServiceMetaMatiere, TXiMetaMatiere> {
  QV_CLASSE(TServiceMetaMatiere)
 public:
  TServiceMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeMetaMatiere& AMetaMatiere, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
             Cardinal& ANumeroCree) override;
  // Unless forced, a built-in meta-subject is refused; the record's ident stays the stored one.
  void Modifier(Cardinal ANumeroMetaMatiere, const TypeMetaMatiere& AMetaMatiere, Boolean AForcerModification) override;
  void ModifierLibelle(Cardinal ANumeroMetaMatiere, const String& ALibelle) override;
  // Colour and pillar: a built-in meta-subject takes them too.
  void ModifierCouleur(Cardinal ANumeroMetaMatiere, Integer ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauMetaMatieres, Integer ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierPilierDeCompetence(Cardinal ANumeroMetaMatiere, Cardinal ANumeroPilierDeCompetence) override;
  // In one transaction: its history rows, its subjects detached (through the subjects' service),
  // its level links, annual appraisals, exam, teacher and student links, then it.
  void Supprimer(Cardinal ANumeroMetaMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMetaMatieres,
                                   TypeOptionOperationTableau AOption) override;
  // Every deletable meta-subject that no record names, ascending; each deleted is journalled.
  TRef<IResultat> SupprimerInutilisees(TypeOptionOperationTableau AOption) override;
};

class TServiceRelationNiveauMetaMatiere
    : public TServiceTableScolaire<IServiceRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere> {
  QV_CLASSE(TServiceRelationNiveauMetaMatiere)
 public:
  TServiceRelationNiveauMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationNiveauMetaMatiere& ARelation, Cardinal& ANumeroCree) override;
  // Both must exist (0 refused); an existing link is not looked for.
  void AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationNiveauMetaMatiere) override;
};

class TServiceSousMatiere : public TServiceTableScolaire<IServiceSousMatiere, TXiSousMatiere> {
  QV_CLASSE(TServiceSousMatiere)
 public:
  TServiceSousMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeSousMatiere& ASousMatiere, Cardinal& ANumeroCree) override;
  // The subject's sub-subject of its own label, made when missing; 0 for a subject without label.
  void CreerDeMatiere(Cardinal ANumeroMatiere, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroMatiereMere, const String& ALibelleSousMatiere, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroSousMatiere, const TypeSousMatiere& ASousMatiere) override;
  void ModifierLibelle(Cardinal ANumeroSousMatiere, const String& ALibelle) override;
  // In one transaction: its teaching services, then it.
  void Supprimer(Cardinal ANumeroSousMatiere) override;
};

class TServiceSurMatiere : public TServiceTableScolaire<IServiceSurMatiere, TXiSurMatiere> {
  QV_CLASSE(TServiceSurMatiere)
 public:
  TServiceSurMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeSurMatiere& ASurMatiere, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroSurMatiere, const String& ALibelle) override;
  // In one transaction: its teaching services lose it, then it goes.
  void Supprimer(Cardinal ANumeroSurMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSurMatieres,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceSpecialite : public TServiceTableScolaire<IServiceSpecialite, TXiSpecialite> {
  QV_CLASSE(TServiceSpecialite)
 public:
  TServiceSpecialite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeSpecialite& ASpecialite, Cardinal& ANumeroCree) override;
  // The orientation must exist (0 refused).
  void Creer(const String& ALibelle, Cardinal ANumeroOrientation, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroSpecialite, const TypeSpecialite& ASpecialite) override;
  // In one transaction: its option and establishment links go; the students' orientation
  // choices stay, without speciality; then it goes.
  void Supprimer(Cardinal ANumeroSpecialite) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSpecialite,
                                   TypeOptionOperationTableau AOption) override;

  // What the deletion hands on, by the speciality.
  enum TypeListeSpecialite : Byte { RelationsOption, RelationsEtablissement, ChoixOrientation };

 protected:
  // The option and establishment links of the speciality and its students' orientation choices,
  // from their tables.
  virtual TCardinalDynArray Liste(TypeListeSpecialite AListe, Cardinal ANumeroSpecialite);
};

}  // namespace qv
