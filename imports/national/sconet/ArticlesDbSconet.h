// The SCONET export model: the seven "BEE" files of the national students' database read into
// staging tables. Each file kind (TFichierXMLSconet and its subclasses) declares its document
// element and the table elements of its first level; each element class declares its fields in
// one list of rows (imports/national/ModeleDbXML.h: number, property, kind, referenced class,
// tag), its key and indexes and the elements inside its table element in its model
// (ArticlesDbSconet.cpp). What the rows cannot say is written by hand: the links to the
// enclosing element (LierAuParent) and the addresses linked to the students and guardians read
// before them (TerminerLecture).
//
// References find only what was read before them: the files are read geography and
// nomenclatures first, then structures, students and guardians.
#pragma once

#include "imports/national/ModeleDbXML.h"

namespace qv {

// The base of every SCONET element class: nothing of its own.
#define QV_PROPRIETES_TArticleDbXMLSconet(P)
// Having this common type lets one field point at articles of different SCONET classes: Structure
// of TArticleDbSconetBEEStructMEFAppartenace declares it because its target is a division or a
// group. The property list above is defined empty, as the class adds no field.
class TArticleDbXMLSconet : public TArticleDbXML {
  // QV_ARTICLE goes with QV_DEFINIR_CLASSE in ArticlesDbSconet.cpp, while the element classes pair
  // QV_ARTICLE_DBXML with QV_DEFINIR_ARTICLE_DBXML, which also takes a model.
  QV_ARTICLE(TArticleDbXMLSconet, TArticleDbXML)
};

// Table "PAYS_NATIONALITES", article "PAYS_NATIONALITE": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEEGeoPaysNationalite(C) \
  C(1, CodePays, Texte, void, u"CODE_PAYS")                \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")        \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// CodePays is the key, so Reference rows of other classes are resolved against it: Pays of the
// UAJ, and Pays and PaysNat of a student. A student's CODE_PAYS_NAT of 100, for instance, becomes
// a reference to the article whose CodePays is 100, provided that article was read earlier.
class TArticleDbSconetBEEGeoPaysNationalite : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEGeoPaysNationalite, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEGeoPaysNationalite(QV_DBXML_ACCES_)
};

// Table "MODALITES_ELECTION", article "MODALITE_ELECTION": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencModaliteElection(C) \
  C(1, CodeModaliteElect, Texte, void, u"CODE_MODALITE_ELECT") \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")            \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// OPTIONS_ELEVE refers to this table, while PROGRAMME keeps the same code as plain text, so a code
// absent here matters to the first and not to the second. The key index is spelled
// ModaliteParCodeParCode, and a search by name must use that spelling.
class TArticleDbSconetBEENomencModaliteElection : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencModaliteElection, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencModaliteElection(QV_DBXML_ACCES_)
};

// Table "REGIMES", article "REGIME": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencRegime(C) \
  C(1, CodeRegime, Texte, void, u"CODE_REGIME")      \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")  \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// A student's Regime points here through CODE_REGIME. The model names field 1 as the key, so the
// code must stay the first row: with a label in its place, the students' codes would be compared
// with labels.
class TArticleDbSconetBEENomencRegime : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencRegime, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencRegime(QV_DBXML_ACCES_)
};

// Table "LIENS_PARENTE", article "LIEN_PARENTE": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencLienParente(C) \
  C(1, CodeParente, Texte, void, u"CODE_PARENTE")         \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")       \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// Parente of RESPONSABLE_ELEVE points here through CODE_PARENTE. The relationship is a matter of
// one guardian and one student together, and PERSONNE has no such field.
class TArticleDbSconetBEENomencLienParente : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencLienParente, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencLienParente(QV_DBXML_ACCES_)
};

// Table "PROFESSIONS", article "PROFESSION": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencProfession(C) \
  C(1, CodeProfession, Texte, void, u"CODE_PROFESSION")  \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")      \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// Two classes resolve a CODE_PROFESSION here: PERSONNE with a row of kind Reference, and
// PCS_SITUATION with a row of kind ReferenceCle. Both come after this table in the reading order.
class TArticleDbSconetBEENomencProfession : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencProfession, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencProfession(QV_DBXML_ACCES_)
};

// Table "PROVENANCES", article "PROVENANCE": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencProvenance(C) \
  C(1, CodeProvenance, Texte, void, u"CODE_PROVENANCE")  \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")      \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// Provenance, the last row of a student, is resolved here from CODE_PROVENANCE. The student holds
// the reference alone, so the labels are to be taken from this article.
class TArticleDbSconetBEENomencProvenance : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencProvenance, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencProvenance(QV_DBXML_ACCES_)
};

// Table "MOTIFS_SORTIE", article "MOTIF_SORTIE": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencMotifSortie(C)  \
  C(1, CodeMotifSortie, Texte, void, u"CODE_MOTIF_SORTIE") \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")        \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// A student's MotifSortie refers here through CODE_MOTIF_SORTIE. The date of leaving is not part
// of this article: it is DateSortie, a field of the student.
class TArticleDbSconetBEENomencMotifSortie : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencMotifSortie, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencMotifSortie(QV_DBXML_ACCES_)
};

// Table "STATUTS_ELEVE", article "STATUT_ELEVE": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencStatutEleve(C) \
  C(1, CodeStatut, Texte, void, u"CODE_STATUT")           \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")       \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// No row in this header refers to this class, and the student's rows have no CODE_STATUT. The
// statuses are stored and can be searched through StatutEleveParCode, but nothing else in the
// model depends on them.
class TArticleDbSconetBEENomencStatutEleve : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencStatutEleve, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencStatutEleve(QV_DBXML_ACCES_)
};

// Table "CONTRATS", article "CONTRAT": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencContrat(C) \
  C(1, CodeContrat, Texte, void, u"CODE_CONTRAT")     \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")   \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// DIVISION and GROUPE both resolve their CODE_CONTRAT here, so this nomenclature has to be read
// before the structures.
class TArticleDbSconetBEENomencContrat : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencContrat, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencContrat(QV_DBXML_ACCES_)
};

// Table "TYPES_ETABLISSEMENT", article "TYPE_ETABLISSEMENT": a code with its labels, searched by its code.
#define QV_CHAMPS_TArticleDbSconetBEENomencTypeEtablissement(C) \
  C(1, CodeTypeEtab, Texte, void, u"CODE_TYPE_ETAB")            \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")             \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// The UAJ and ETABLISSEMENT also carry a CODE_TYPE_ETAB, but as text, so reading them does not
// depend on this table. Whoever needs the label of such a code has to search for it through
// TypeEtabParCode.
class TArticleDbSconetBEENomencTypeEtablissement : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencTypeEtablissement, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencTypeEtablissement(QV_DBXML_ACCES_)
};

// Table "DEPARTEMENTS", article "DEPARTEMENT"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEGeoDepartement(C)               \
  C(1, CodeDepartementInsee, Texte, void, u"CODE_DEPARTEMENT_INSEE") \
  C(2, CodeDepartementMen, Texte, void, u"CODE_DEPARTEMENT_MEN")     \
  C(3, CodeAcademie, Texte, void, u"CODE_ACADEMIE")                  \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")
// The key is the INSEE code; the MEN code and the academy's code are plain text without an index.
// A student's DepartementNaiss is looked up by the key, so CODE_DEPARTEMENT_NAISS finds its
// article only when it holds the INSEE form.
class TArticleDbSconetBEEGeoDepartement : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEGeoDepartement, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEGeoDepartement(QV_DBXML_ACCES_)
};

// Table "COMMUNES", article "COMMUNE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEGeoCommune(C)                   \
  C(1, CodeCommuneInsee, Texte, void, u"CODE_COMMUNE_INSEE")         \
  C(2, CodeDepartementInsee, Texte, void, u"CODE_DEPARTEMENT_INSEE") \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
// The UAJ and a student's CommuneNaiss refer to this table. The address rows, last year's
// schooling and ETABLISSEMENT keep CODE_COMMUNE_INSEE as text, so a commune absent here does not
// affect them. Its own department is text as well, although DEPARTEMENT is keyed by a field with
// the same tag.
class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEGeoCommune, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEGeoCommune(QV_DBXML_ACCES_)
};

// Table and article "UAJ".
#define QV_CHAMPS_TArticleDbSconetBEECommunUAJ(C)                                      \
  C(1, EtabUAJId, Texte, void, u"ETAB_UAJ_ID")                                         \
  C(2, NumSiren, Texte, void, u"NUM_SIREN")                                            \
  C(3, DenomPrinc, Texte, void, u"DENOM_PRINC")                                        \
  C(4, DenomCompl, Texte, void, u"DENOM_COMPL")                                        \
  C(5, NomResp, Texte, void, u"NOM_RESP")                                              \
  C(6, QualResp, Texte, void, u"QUAL_RESP")                                            \
  C(7, Ligne1Adresse, Texte, void, u"LIGNE1_ADRESSE")                                  \
  C(8, Ligne2Adresse, Texte, void, u"LIGNE2_ADRESSE")                                  \
  C(9, Ligne3Adresse, Texte, void, u"LIGNE3_ADRESSE")                                  \
  C(10, Ligne4Adresse, Texte, void, u"LIGNE4_ADRESSE")                                 \
  C(11, BoitePost, Texte, void, u"BOITE_POST")                                         \
  C(12, CommuneEtrangere, Texte, void, u"COMMUNE_ETRANGERE")                           \
  C(13, Telephone, Texte, void, u"TELEPHONE")                                          \
  C(14, Telecopie, Texte, void, u"TELECOPIE")                                          \
  C(15, Mel1, Texte, void, u"MEL_1")                                                   \
  C(16, Mel2, Texte, void, u"MEL_2")                                                   \
  C(17, CodeTypeEtab, Texte, void, u"CODE_TYPE_ETAB")                                  \
  C(18, SecteurCode, Texte, void, u"SECTEUR_CODE")                                     \
  C(19, CodePostal, Texte, void, u"CODE_POSTAL")                                       \
  C(20, CommuneInsee, Reference, TArticleDbSconetBEEGeoCommune, u"CODE_COMMUNE_INSEE") \
  C(21, Pays, Reference, TArticleDbSconetBEEGeoPaysNationalite, u"CODE_PAYS")
// The model gives it neither key nor index, so no other article can refer to it by a code;
// EtabUAJId is stored like any other text. Fields 20 and 21 are its only references, and both need
// the geography tables to be filled first.
class TArticleDbSconetBEECommunUAJ : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEECommunUAJ, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEECommunUAJ(QV_DBXML_ACCES_)
};

// Table and article "ANNEE_SCOLAIRE".
#define QV_CHAMPS_TArticleDbSconetBEECommunAnneeScolaire(C) \
  C(1, DateDebutEleve, Date, void, u"DATE_DEBUT_ELEVE")     \
  C(2, DateFinEleve, Date, void, u"DATE_FIN_ELEVE")         \
  C(3, DateDebutProf, Date, void, u"DATE_DEBUT_PROF")       \
  C(4, DateFinProf, Date, void, u"DATE_FIN_PROF")
// Two pairs of dates, one for Eleve and one for Prof, which may differ and have to be chosen
// according to whom the caller deals with. There is no key, and no other class refers to this
// article.
class TArticleDbSconetBEECommunAnneeScolaire : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEECommunAnneeScolaire, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEECommunAnneeScolaire(QV_DBXML_ACCES_)
};

// Table "PERIODES_PEDAGOGIQUES", article "PERIODE_PEDAGOGIQUE".
#define QV_CHAMPS_TArticleDbSconetBEECommunPeriodePedagogique(C) \
  C(1, CodePeriode, Texte, void, u"CODE_PERIODE")                \
  C(2, DateDebut, Date, void, u"DATE_DEBUT")                     \
  C(3, DateFin, Date, void, u"DATE_FIN")                         \
  C(4, LLPeriode, Texte, void, u"LL_PERIODE")                    \
  C(5, LLOrientation, Texte, void, u"LL_ORIENTATION")            \
  C(6, Indice, Texte, void, u"INDICE")                           \
  C(7, CodeTypePeriode, Texte, void, u"CODE_TYPE_PERIODE")
// CodePeriode is stored, but the model declares neither a key nor an index, so finding a period by
// its code means going through the table. Indice is text: compared as it stands, 10 comes before
// 2, and it has to be converted for a numeric order.
class TArticleDbSconetBEECommunPeriodePedagogique : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEECommunPeriodePedagogique, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEECommunPeriodePedagogique(QV_DBXML_ACCES_)
};

// Table "CALENDRIERS_FERMETURES", article "CALENDRIER_FERMETURE".
#define QV_CHAMPS_TArticleDbSconetBEECommunCalendrierFermeture(C) \
  C(1, MotifLibelleCourt, Texte, void, u"LC_MOTIF")               \
  C(2, MotifLibelleLong, Texte, void, u"LL_MOTIF")                \
  C(3, DateDebut, Date, void, u"DATE_DEBUT")                      \
  C(4, DateFin, Date, void, u"DATE_FIN")                          \
  C(5, LibelleFermeture, Texte, void, u"LL_FERMETURE")
// Property names and tags part ways here: MotifLibelleCourt is read from LC_MOTIF and
// LibelleFermeture from LL_FERMETURE. The tag is what must match the file, while the property name
// matters only to the code that calls the accessors.
class TArticleDbSconetBEECommunCalendrierFermeture : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEECommunCalendrierFermeture, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEECommunCalendrierFermeture(QV_DBXML_ACCES_)
};

// Table "MEFS", article "MEF"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEENomencMEF(C)                  \
  C(1, CodeMEF, Texte, void, u"CODE_MEF")                          \
  C(2, Formation, Texte, void, u"FORMATION")                       \
  C(3, Specialite, Texte, void, u"SPECIALITE")                     \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")                  \
  C(5, LibelleEdition, Texte, void, u"LIBELLE_EDITION")            \
  C(6, StatutMEF, Texte, void, u"STATUT_MEF")                      \
  C(7, MEFRattachement, Texte, void, u"MEF_RATTACHEMENT")          \
  C(8, CodeMEFStat, Texte, void, u"CODE_MEFSTAT")                  \
  C(9, NbOptOblig, Texte, void, u"NB_OPT_OBLIG")                   \
  C(10, NbOptMini, Texte, void, u"NB_OPT_MINI")                    \
  C(11, RenforcementLangues, Texte, void, u"RENFORCEMENT_LANGUES") \
  C(12, InscriptionEtab, Texte, void, u"INSCRIPTION_ETAB")         \
  C(13, MEFOrigine, Texte, void, u"MEF_ORIGINE")                   \
  C(14, DateOuverture, Date, void, u"DATE_OUVERTURE")              \
  C(15, DateFermeture, Date, void, u"DATE_FERMETURE")
// PROGRAMME, ELEVE, SCOLARITE_AN_DERNIER and MEF_APPARTENANCE resolve their CODE_MEF against field
// 1. MEFRattachement and MEFOrigine are text and not references to this class, so they are kept as
// written even if no article has that code. NbOptOblig and NbOptMini are text too and must be
// converted before any arithmetic.
class TArticleDbSconetBEENomencMEF : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencMEF, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencMEF(QV_DBXML_ACCES_)
};

// Table "MATIERES", article "MATIERE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEENomencMatiere(C)   \
  C(1, CodeMatiere, Texte, void, u"CODE_MATIERE")       \
  C(2, CodeGestion, Texte, void, u"CODE_GESTION")       \
  C(3, LibelleCourt, Texte, void, u"LIBELLE_COURT")     \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")       \
  C(5, LibelleEdition, Texte, void, u"LIBELLE_EDITION") \
  C(6, MatiereETP, Texte, void, u"MATIERE_ETP")
// CODE_MATIERE is resolved here for PROGRAMME and OPTIONS_ELEVE, while OPTION_OBLIGATOIRE keeps it
// as text. CodeGestion has no index, so a subject can be searched through the model by CodeMatiere
// but not by CodeGestion.
class TArticleDbSconetBEENomencMatiere : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencMatiere, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencMatiere(QV_DBXML_ACCES_)
};

// Table "PROGRAMMES", article "PROGRAMME".
#define QV_CHAMPS_TArticleDbSconetBEENomencProgramme(C)                          \
  C(1, MEF, ReferenceCle, TArticleDbSconetBEENomencMEF, u"CODE_MEF")             \
  C(2, Matiere, ReferenceCle, TArticleDbSconetBEENomencMatiere, u"CODE_MATIERE") \
  C(3, CodeModaliteElection, Texte, void, u"CODE_MODALITE_ELECT")                \
  C(4, Horaire, Reel, void, u"HORAIRE")
// Each article joins one MEF and one subject by reference, so both tables must be read before this
// one. A MEF with three subjects gives three articles pointing at the same MEF. The election mode
// stays a text code, and Horaire is the only Reel field in these classes, the other figures being
// text.
class TArticleDbSconetBEENomencProgramme : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencProgramme, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencProgramme(QV_DBXML_ACCES_)
};

// Table "OPTIONS_OBLIGATOIRES", article "OPTION_OBLIGATOIRE".
#define QV_CHAMPS_TArticleDbSconetBEENomencOptionObligatoire(C) \
  C(1, CodeMEF, Texte, void, u"CODE_MEF")                       \
  C(2, CodeMatiere, Texte, void, u"CODE_MATIERE")               \
  C(3, RangOption, Texte, void, u"RANG_OPTION")
// Holds a MEF code and a subject code as PROGRAMME does, but as text, so an unknown code is stored
// as written and no search is made. A caller that needs the articles themselves searches
// MEFParCode and MatiereParCode.
class TArticleDbSconetBEENomencOptionObligatoire : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencOptionObligatoire, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencOptionObligatoire(QV_DBXML_ACCES_)
};

// Table "BOURSES", article "BOURSE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEENomencBourse(C)      \
  C(1, CodeBourse, Texte, void, u"CODE_BOURSE")           \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")       \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")         \
  C(4, BourseNationale, Texte, void, u"BOURSE_NATIONALE")
// This is an entry of the nomenclature and not the grant of one student. Both are elements named
// BOURSE in a table named BOURSES, so the tag alone does not tell them apart, but the class does:
// this one is keyed by its code, and field 3 of TArticleDbSconetBEEEleveBourse points at it.
class TArticleDbSconetBEENomencBourse : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencBourse, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencBourse(QV_DBXML_ACCES_)
};

// Table "SITUATIONS_EMPLOI", article "SITUATION_EMPLOI"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEENomencSituationEmploi(C) \
  C(1, CodeSituation, Texte, void, u"CODE_SITUATION")         \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")           \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")             \
  C(4, TransSituation, Texte, void, u"TRANS_SITUATION")
// Its key index is named SituationParCode, without the word Emploi of the table. PCS_SITUATION is
// the only class that refers to it, through CODE_SITUATION.
class TArticleDbSconetBEENomencSituationEmploi : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencSituationEmploi, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencSituationEmploi(QV_DBXML_ACCES_)
};

// Table "PCS_SITUATIONS_EMPLOI", article "PCS_SITUATION".
#define QV_CHAMPS_TArticleDbSconetBEENomencPCSSituation(C)                                   \
  C(1, Profession, ReferenceCle, TArticleDbSconetBEENomencProfession, u"CODE_PROFESSION")    \
  C(2, Situation, ReferenceCle, TArticleDbSconetBEENomencSituationEmploi, u"CODE_SITUATION")
// A bare pair: both fields are references and nothing else is stored, so an article means
// something only if its profession and its situation were read before it. Neither field is
// declared as a key, which lets one profession be paired with several situations.
class TArticleDbSconetBEENomencPCSSituation : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEENomencPCSSituation, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEENomencPCSSituation(QV_DBXML_ACCES_)
};

// Table "ELEVES", article "ELEVE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEEleveEleve(C)                                                 \
  C(1, EleveId, Texte, void, u"ELEVE_ID")                                                          \
  C(2, Elenoet, Texte, void, u"ELENOET")                                                           \
  C(3, IdNational, Texte, void, u"ID_NATIONAL")                                                    \
  C(4, IdPrv, Texte, void, u"ID_PRV_ELE")                                                          \
  C(5, IdEleveEtab, Texte, void, u"ID_ELEVE_ETAB")                                                 \
  C(6, Nom, Texte, void, u"NOM")                                                                   \
  C(7, Prenom, Texte, void, u"PRENOM")                                                             \
  C(8, Prenom2, Texte, void, u"PRENOM2")                                                           \
  C(9, Prenom3, Texte, void, u"PRENOM3")                                                           \
  C(10, DateNaiss, Date, void, u"DATE_NAISS")                                                      \
  C(11, Doublement, Texte, void, u"DOUBLEMENT")                                                    \
  C(12, TelProfessionnel, Texte, void, u"TEL_PROFESSIONNEL")                                       \
  C(13, Pays, Reference, TArticleDbSconetBEEGeoPaysNationalite, u"CODE_PAYS")                      \
  C(14, AccepteSMS, Texte, void, u"ACCEPTE_SMS")                                                   \
  C(15, DateModification, Date, void, u"DATE_MODIFICATION")                                        \
  C(16, DateSortie, Date, void, u"DATE_SORTIE")                                                    \
  C(17, Mel, Texte, void, u"MEL")                                                                  \
  C(18, Regime, Reference, TArticleDbSconetBEENomencRegime, u"CODE_REGIME")                        \
  C(19, DateEntree, Date, void, u"DATE_ENTREE")                                                    \
  C(20, VilleNaissance, Texte, void, u"VILLE_NAISS")                                               \
  C(21, AdresseId, Texte, void, u"ADRESSE_ID")                                                     \
  C(22, Adresse, LienReference, TArticleDbSconetBEEEleveAdresse, u"")                              \
  C(23, MotifSortie, Reference, TArticleDbSconetBEENomencMotifSortie, u"CODE_MOTIF_SORTIE")        \
  C(24, TelPersonnel, Texte, void, u"TEL_PERSONNEL")                                               \
  C(25, CodeSexe, Texte, void, u"CODE_SEXE")                                                       \
  C(26, TelPortable, Texte, void, u"TEL_PORTABLE")                                                 \
  C(27, PaysNat, Reference, TArticleDbSconetBEEGeoPaysNationalite, u"CODE_PAYS_NAT")               \
  C(28, MEF, Reference, TArticleDbSconetBEENomencMEF, u"CODE_MEF")                                 \
  C(29, DepartementNaiss, Reference, TArticleDbSconetBEEGeoDepartement, u"CODE_DEPARTEMENT_NAISS") \
  C(30, CommuneNaiss, Reference, TArticleDbSconetBEEGeoCommune, u"CODE_COMMUNE_INSEE_NAISS")       \
  C(31, AdhesionTransport, Texte, void, u"ADHESION_TRANSPORT")                                     \
  C(32, Provenance, Reference, TArticleDbSconetBEENomencProvenance, u"CODE_PROVENANCE")
// Options, structures, last year's schooling and the guardians' links all refer to this class.
// AdresseId in field 21 is the identifier as read. Adresse in field 22 has no tag and stays null
// until the ADRESSE with that identifier has been read, because addresses come after students. The
// country, regime, MEF and other coded rows are resolved while the student is read, so their
// tables have to be complete by then.
class TArticleDbSconetBEEEleveEleve : public TArticleDbXMLSconet {
  // Fields 1, 21 and 22 are also used by number in ArticlesDbSconet.cpp, for the key, the index
  // EleveParAdresseId and the address link. A row inserted before 21 would move AdresseId to 22,
  // and those numbers would then designate the wrong fields.
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveEleve, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveEleve(QV_DBXML_ACCES_)
};

// Table and article "SCOLARITE_AN_DERNIER" inside "ELEVE".
#define QV_CHAMPS_TArticleDbSconetBEEEleveScolariteAnDernier(C)   \
  C(1, Eleve, LienReference, TArticleDbSconetBEEEleveEleve, u"")  \
  C(2, MEF, Reference, TArticleDbSconetBEENomencMEF, u"CODE_MEF") \
  C(3, CodeStructure, Texte, void, u"CODE_STRUCTURE")             \
  C(4, CodeRNE, Texte, void, u"CODE_RNE")                         \
  C(5, CodeNature, Texte, void, u"CODE_NATURE")                   \
  C(6, Sigle, Texte, void, u"SIGLE")                              \
  C(7, DenomPrinc, Texte, void, u"DENOM_PRINC")                   \
  C(8, DenomCompl, Texte, void, u"DENOM_COMPL")                   \
  C(9, Ligne1Adresse, Texte, void, u"LIGNE1_ADRESSE")             \
  C(10, Ligne2Adresse, Texte, void, u"LIGNE2_ADRESSE")            \
  C(11, Ligne3Adresse, Texte, void, u"LIGNE3_ADRESSE")            \
  C(12, Ligne4Adresse, Texte, void, u"LIGNE4_ADRESSE")            \
  C(13, BoitePostale, Texte, void, u"BOITE_POSTALE")              \
  C(14, CommuneEtrangere, Texte, void, u"COMMUNE_ETRANGERE")      \
  C(15, Mel, Texte, void, u"MEL")                                 \
  C(16, Telephone, Texte, void, u"TELEPHONE")                     \
  C(17, CodeCommuneInsee, Texte, void, u"CODE_COMMUNE_INSEE")     \
  C(18, LLCommuneInsee, Texte, void, u"LL_COMMUNE_INSEE")
// MEF is a reference, but the structure, the school and the commune are text. CodeStructure is not
// searched among the divisions, so last year's class need not exist in the current tables. The
// commune's label is stored beside its code, in field 18, and can be read without the COMMUNE
// table.
class TArticleDbSconetBEEEleveScolariteAnDernier : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveScolariteAnDernier, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveScolariteAnDernier(QV_DBXML_ACCES_)
  // Eleve: the enclosing student.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table "OPTIONS", article "OPTION".
#define QV_CHAMPS_TArticleDbSconetBEEEleveOption(C) \
  C(1, EleveId, Texte, void, u"ELEVE_ID")           \
  C(2, Elenoet, Texte, void, u"ELENOET")
// Holds the student's identifiers and no option: the options are the nested OPTIONS_ELEVE
// articles. EleveId is text, so this article makes no search for the student; an unknown one shows
// up when a nested article tries to link itself to him.
class TArticleDbSconetBEEEleveOption : public TArticleDbXMLSconet {
  // No accessor is written by hand. GetEleveId, which the nested class calls from its
  // LierAuParent, takes its name from the row EleveId, so renaming that property means changing
  // the call as well.
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveOption, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveOption(QV_DBXML_ACCES_)
};

// Table and article "OPTIONS_ELEVE" inside "OPTION".
#define QV_CHAMPS_TArticleDbSconetBEEEleveOptionEleve(C)                                            \
  C(1, Eleve, LienReference, TArticleDbSconetBEEEleveEleve, u"")                                    \
  C(2, NumOption, Texte, void, u"NUM_OPTION")                                                       \
  C(3, ModaliteElect, Reference, TArticleDbSconetBEENomencModaliteElection, u"CODE_MODALITE_ELECT") \
  C(4, Matiere, Reference, TArticleDbSconetBEENomencMatiere, u"CODE_MATIERE")
// The student is not named in this element. He is found through the ELEVE_ID of the enclosing
// OPTION, which must be known before this article is linked. An OPTION with three nested elements
// gives three articles for the same student, each making its own search. ModaliteElect and Matiere
// are ordinary references read from their tags.
class TArticleDbSconetBEEEleveOptionEleve : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveOptionEleve, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveOptionEleve(QV_DBXML_ACCES_)
  // Eleve: the student of the enclosing option; without him the article is not added.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table "STRUCTURES", article "STRUCTURES_ELEVE".
#define QV_CHAMPS_TArticleDbSconetBEEEleveStructuresEleve(C) \
  C(1, EleveId, Texte, void, u"ELEVE_ID")                    \
  C(2, Elenoet, Texte, void, u"ELENOET")
// Does for STRUCTURE what OPTION does for OPTIONS_ELEVE: it carries the student's identifier and
// the nested articles do the search. STRUCTURES, the table element, and STRUCTURES_ELEVE, the
// article of one student, are easily confused, and it is the second that is the parent of
// STRUCTURE.
class TArticleDbSconetBEEEleveStructuresEleve : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveStructuresEleve, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveStructuresEleve(QV_DBXML_ACCES_)
};

// Table and article "STRUCTURE" inside "STRUCTURES_ELEVE".
#define QV_CHAMPS_TArticleDbSconetBEEEleveStructures(C)          \
  C(1, Eleve, LienReference, TArticleDbSconetBEEEleveEleve, u"") \
  C(2, CodeStructure, Texte, void, u"CODE_STRUCTURE")            \
  C(3, TypeStructure, Texte, void, u"TYPE_STRUCTURE")
// CodeStructure and TypeStructure are kept as text, so a caller that wants the DIVISION or the
// GROUPE has to choose the table and search it by its key. IndexBEEEleveStructuresParNumeroEleve
// is on field 1, the link to the student, and leads to the structures of one student. It is not
// declared as a key, and a student may have several.
class TArticleDbSconetBEEEleveStructures : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveStructures, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveStructures(QV_DBXML_ACCES_)
  // Eleve: the student of the enclosing structures; an unknown one keeps the article out.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table "BOURSES", article "BOURSE".
#define QV_CHAMPS_TArticleDbSconetBEEEleveBourse(C)                        \
  C(1, EleveId, Texte, void, u"ELEVE_ID")                                  \
  C(2, Elenoet, Texte, void, u"ELENOET")                                   \
  C(3, Bourse, Reference, TArticleDbSconetBEENomencBourse, u"CODE_BOURSE")
// Only the grant is a reference here. The student stays a text identifier, with no LierAuParent to
// turn it into a link, so reaching him takes a search through EleveParCode. Two grants for one
// student are simply two articles with the same EleveId.
class TArticleDbSconetBEEEleveBourse : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveBourse, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveBourse(QV_DBXML_ACCES_)
};

// The address rows, the same in the students' file and in the guardians'.
#define QV_CHAMPS_ADRESSE_SCONET(C)                           \
  C(1, AdresseId, Texte, void, u"ADRESSE_ID")                 \
  C(2, Ligne1Adresse, Texte, void, u"LIGNE1_ADRESSE")         \
  C(3, Ligne2Adresse, Texte, void, u"LIGNE2_ADRESSE")         \
  C(4, Ligne3Adresse, Texte, void, u"LIGNE3_ADRESSE")         \
  C(5, Ligne4Adresse, Texte, void, u"LIGNE4_ADRESSE")         \
  C(6, BoitePostale, Texte, void, u"BOITE_POSTALE")           \
  C(7, CommuneEtrangere, Texte, void, u"COMMUNE_ETRANGERE")   \
  C(8, CodePostal, Texte, void, u"CODE_POSTAL")               \
  C(9, CodePays, Texte, void, u"CODE_PAYS")                   \
  C(10, CodeCommuneInsee, Texte, void, u"CODE_COMMUNE_INSEE") \
  C(11, LLPays, Texte, void, u"LL_PAYS")                      \
  C(12, CodeDepartement, Texte, void, u"CODE_DEPARTEMENT")    \
  C(13, LibellePostal, Texte, void, u"LIBELLE_POSTAL")

// Table "ADRESSES", article "ADRESSE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEEleveAdresse(C) QV_CHAMPS_ADRESSE_SCONET(C)
// The rows are shared with the guardians' addresses through QV_CHAMPS_ADRESSE_SCONET, so a change
// to that list alters both tables. The classes stay separate because this one goes back over
// students and the other over guardians. AdresseId must remain field 1, as both links read it by
// that number.
class TArticleDbSconetBEEEleveAdresse : public TArticleDbXMLSconet {
  // The link runs from the student to the address, and the address keeps no list of students. Two
  // students who quote the same AdresseId both end up pointing at this one article.
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEleveAdresse, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEleveAdresse(QV_DBXML_ACCES_)
  // The students read before it with its AdresseId get it as Adresse.
  void TerminerLecture(TRef<IErreurStatut>& AErreur) override;
};

// Table "PERSONNES", article "PERSONNE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEERespPersonne(C)                                    \
  C(1, PersonneId, Texte, void, u"PERSONNE_ID")                                         \
  C(2, IdPrv, Texte, void, u"ID_PRV_PER")                                               \
  C(3, LCCivilite, Texte, void, u"LC_CIVILITE")                                         \
  C(4, LLCivilite, Texte, void, u"LL_CIVILITE")                                         \
  C(5, Nom, Texte, void, u"NOM")                                                        \
  C(6, Prenom, Texte, void, u"PRENOM")                                                  \
  C(7, TelPersonnel, Texte, void, u"TEL_PERSONNEL")                                     \
  C(8, TelPortable, Texte, void, u"TEL_PORTABLE")                                       \
  C(9, AccepteSMS, Texte, void, u"ACCEPTE_SMS")                                         \
  C(10, TelProfessionnel, Texte, void, u"TEL_PROFESSIONNEL")                            \
  C(11, Mel, Texte, void, u"MEL")                                                       \
  C(12, CommunicationAdresse, Texte, void, u"COMMUNICATION_ADRESSE")                    \
  C(13, AdresseId, Texte, void, u"ADRESSE_ID")                                          \
  C(14, Adresse, LienReference, TArticleDbSconetBEERespAdresse, u"")                    \
  C(15, Profession, Reference, TArticleDbSconetBEENomencProfession, u"CODE_PROFESSION")
// Arranged like the student's address: AdresseId in field 13 is what the file says, and Adresse in
// field 14 is filled when the guardians' ADRESSE is read. If no such address comes, field 14 stays
// null while field 13 still tells which one was meant. Nothing here names a student;
// RESPONSABLE_ELEVE makes that link.
class TArticleDbSconetBEERespPersonne : public TArticleDbXMLSconet {
  // The model's index PersonneParAdresseId is on field 13, and TArticleDbSconetBEERespAdresse
  // passes 13 and 14 by number, so these two rows cannot be moved without following them there.
  QV_ARTICLE_DBXML(TArticleDbSconetBEERespPersonne, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEERespPersonne(QV_DBXML_ACCES_)
};

// Table "RESPONSABLES", article "RESPONSABLE_ELEVE".
#define QV_CHAMPS_TArticleDbSconetBEERespResponsableEleve(C)                      \
  C(1, Eleve, Reference, TArticleDbSconetBEEEleveEleve, u"ELEVE_ID")              \
  C(2, Personne, Reference, TArticleDbSconetBEERespPersonne, u"PERSONNE_ID")      \
  C(3, RespLegal, Texte, void, u"RESP_LEGAL")                                     \
  C(4, Parente, Reference, TArticleDbSconetBEENomencLienParente, u"CODE_PARENTE") \
  C(5, RespFinancier, Texte, void, u"RESP_FINANCIER")                             \
  C(6, PersPaiement, Texte, void, u"PERS_PAIEMENT")                               \
  C(7, PersContact, Texte, void, u"PERS_CONTACT")
// One article stands for one pair of student and guardian: a guardian of two students has two
// articles pointing at the same PERSONNE. Both sides are found by key from their own tags, so no
// LierAuParent is needed, but students and persons must be read first. RespLegal, RespFinancier,
// PersPaiement and PersContact describe the pair and not the person, and they are text to be
// interpreted by the caller.
class TArticleDbSconetBEERespResponsableEleve : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEERespResponsableEleve, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEERespResponsableEleve(QV_DBXML_ACCES_)
};

// Table "ADRESSES", article "ADRESSE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEERespAdresse(C) QV_CHAMPS_ADRESSE_SCONET(C)
// Its key index is AdresseParCode, where the students' addresses use AdresseElParCode: the rows
// are the same, but the tables and index names are distinct. If three persons quote the identifier
// 40, finishing the reading of address 40 changes three PERSONNE articles and leaves the students
// alone.
class TArticleDbSconetBEERespAdresse : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEERespAdresse, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEERespAdresse(QV_DBXML_ACCES_)
  // The guardians read before it with its AdresseId get it as Adresse.
  void TerminerLecture(TRef<IErreurStatut>& AErreur) override;
};

// Table "ACADEMIES", article "ACADEMIE".
#define QV_CHAMPS_TArticleDbSconetBEEEtabmtAcademie(C) \
  C(1, CodeAcademie, Texte, void, u"CODE_ACADEMIE")
// The schools inside an academy do not find it by CODE_ACADEMIE, which is text without a key. They
// receive the article's number in LierAuParent, so the academy must have its number before its
// schools are linked.
class TArticleDbSconetBEEEtabmtAcademie : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEtabmtAcademie, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEtabmtAcademie(QV_DBXML_ACCES_)
};

// Table "ETABLISSEMENTS", article "ETABLISSEMENT"; key field 2.
#define QV_CHAMPS_TArticleDbSconetBEEEtabmtEtablissement(C)   \
  C(1, NumeroAcademie, LienCardinal, void, u"")               \
  C(2, CodeRNE, Texte, void, u"CODE_RNE")                     \
  C(3, CodeNature, Texte, void, u"CODE_NATURE")               \
  C(4, CodeTypeEtab, Texte, void, u"CODE_TYPE_ETAB")          \
  C(5, CodeSecteur, Texte, void, u"CODE_SECTEUR")             \
  C(6, Sigle, Texte, void, u"SIGLE")                          \
  C(7, CodePays, Texte, void, u"CODE_PAYS")                   \
  C(8, DenomPrinc, Texte, void, u"DENOM_PRINC")               \
  C(9, DenomCompl, Texte, void, u"DENOM_COMPL")               \
  C(10, Ministere, Texte, void, u"MINISTERE")                 \
  C(11, Ligne1Adresse, Texte, void, u"LIGNE1_ADRESSE")        \
  C(12, Ligne2Adresse, Texte, void, u"LIGNE2_ADRESSE")        \
  C(13, Ligne3Adresse, Texte, void, u"LIGNE3_ADRESSE")        \
  C(14, Ligne4Adresse, Texte, void, u"LIGNE4_ADRESSE")        \
  C(15, BoitePostale, Texte, void, u"BOITE_POSTALE")          \
  C(16, CodeCommuneInsee, Texte, void, u"CODE_COMMUNE_INSEE") \
  C(17, CodePostal, Texte, void, u"CODE_POSTAL")              \
  C(18, CommuneEtrangere, Texte, void, u"COMMUNE_ETRANGERE")  \
  C(19, DateOuverture, Date, void, u"DATE_OUVERTURE")         \
  C(20, DateFermeture, Date, void, u"DATE_FERMETURE")         \
  C(21, Mel, Texte, void, u"MEL")                             \
  C(22, Telephone, Texte, void, u"TELEPHONE")
// The one class keyed on field 2: field 1 is NumeroAcademie, which has no tag, and the school's
// own code, CodeRNE, comes after it. Adding a row before CodeRNE would mean changing both ChampCle
// and the index EtabParCode. The codes for type, country and commune are text, so a school can be
// read without the nomenclatures or the geography.
class TArticleDbSconetBEEEtabmtEtablissement : public TArticleDbXMLSconet {
  // NumeroAcademie is a number and not a reference, so reaching the academy means taking the
  // article with that number from the ACADEMIES table, after ruling out 0.
  QV_ARTICLE_DBXML(TArticleDbSconetBEEEtabmtEtablissement, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEEtabmtEtablissement(QV_DBXML_ACCES_)
  // NumeroAcademie: the enclosing academy's number; 0 at the first level.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table "DIVISIONS", article "DIVISION"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEStructDivision(C)                        \
  C(1, CodeStructure, Texte, void, u"CODE_STRUCTURE")                         \
  C(2, LibelleLong, Texte, void, u"LIBELLE_LONG")                             \
  C(3, Contrat, Reference, TArticleDbSconetBEENomencContrat, u"CODE_CONTRAT") \
  C(4, CodeRNE, Texte, void, u"CODE_RNE")
// A group's DIVISION_APPARTENANCE looks up its CODE_STRUCTURE here, so divisions must be read
// before the groups that name them. The index StructureParCode holds divisions only, despite its
// general name; groups have GroupeParCode. The division's MEFs are not among its fields: they are
// nested articles that point back at it.
class TArticleDbSconetBEEStructDivision : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEStructDivision, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEStructDivision(QV_DBXML_ACCES_)
};

// Table "GROUPES", article "GROUPE"; key field 1.
#define QV_CHAMPS_TArticleDbSconetBEEStructGroupe(C)                          \
  C(1, CodeStructure, Texte, void, u"CODE_STRUCTURE")                         \
  C(2, LibelleLong, Texte, void, u"LIBELLE_LONG")                             \
  C(3, Contrat, Reference, TArticleDbSconetBEENomencContrat, u"CODE_CONTRAT") \
  C(4, CodeRNE, Texte, void, u"CODE_RNE")
// The rows equal those of DIVISION, but the table and key index are its own, so a division and a
// group with the same CODE_STRUCTURE do not meet in one index. Two tables are nested in it, one
// for MEFs and one for divisions. The group keeps no list of them: their articles point at the
// group, and a search for its members starts from those tables.
class TArticleDbSconetBEEStructGroupe : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEStructGroupe, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEStructGroupe(QV_DBXML_ACCES_)
};

// Table "MEFS_APPARTENANCE", article "MEF_APPARTENANCE".
#define QV_CHAMPS_TArticleDbSconetBEEStructMEFAppartenace(C)         \
  C(1, MEF, ReferenceCle, TArticleDbSconetBEENomencMEF, u"CODE_MEF") \
  C(2, Structure, LienReference, TArticleDbXMLSconet, u"")           \
  C(3, EstGroupe, LienBooleen, void, u"")
// One class serves divisions and groups alike, so EstGroupe has to be looked at before Structure
// is treated as one or the other. Only MEF has a tag; the other two fields are set from the
// parent. A group with two MEFs gives two articles with the same Structure and with EstGroupe
// true.
class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEStructMEFAppartenace, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEStructMEFAppartenace(QV_DBXML_ACCES_)
  // Structure and EstGroupe: the enclosing division or group.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table "DIVISIONS_APPARTENANCE", article "DIVISION_APPARTENANCE".
#define QV_CHAMPS_TArticleDbSconetBEEStructDivisionsAppartenance(C)                   \
  C(1, Structure, ReferenceCle, TArticleDbSconetBEEStructDivision, u"CODE_STRUCTURE") \
  C(2, Groupe, LienReference, TArticleDbSconetBEEStructGroupe, u"")
// Structure is the division, resolved from the tag CODE_STRUCTURE, and Groupe is the element
// around it; the two are easy to swap, since a group has a CODE_STRUCTURE of its own. A group
// drawn from divisions 3A and 3B gives two articles with the same Groupe and different Structure.
class TArticleDbSconetBEEStructDivisionsAppartenance : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEStructDivisionsAppartenance, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEStructDivisionsAppartenance(QV_DBXML_ACCES_)
  // Groupe: the enclosing group.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override;
};

// Table and article "PARAMETRES".
#define QV_CHAMPS_TArticleDbSconetBEEParametres(C)             \
  C(1, NoeudRacineParam, LienTexte, void, u"")                 \
  C(2, ParametresUAJ, Texte, void, u"UAJ")                     \
  C(3, ParametresAnneeScolaire, Date, void, u"ANNEE_SCOLAIRE") \
  C(4, ParametresDateExport, Date, void, u"DATE_EXPORT")       \
  C(5, ParametresHorodatage, Date, void, u"HORODATAGE")
// NoeudRacineParam tells from which document the parameters came, which the other rows do not say.
// The tags UAJ and ANNEE_SCOLAIRE are simple fields here, one text and one date, and not links to
// the UAJ and ANNEE_SCOLAIRE articles. There is no key, so the parameters of a given document are
// found by comparing field 1.
class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
  QV_ARTICLE_DBXML(TArticleDbSconetBEEParametres, TArticleDbXMLSconet)
  QV_CHAMPS_TArticleDbSconetBEEParametres(QV_DBXML_ACCES_)
  // NoeudRacineParam receives the document element name before the article is added.
  void SetNoeudRacine(const String& ANom) override;
};

}  // namespace qv
