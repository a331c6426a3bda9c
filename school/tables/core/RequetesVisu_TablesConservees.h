// The display-query objects of the core tables that only keep what they are given for their
// callers: the departements, the teachers' profiles and the rights' precisions.
#pragma once

#include "school/tables/core/RequetesVisu_Conserve.h"

namespace qv {

class TRequetesVisuProfesseur;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDepartement;
class TXiPrecisionDroit;
class TXiProfesseur;

QV_REQUETES_VISU_CONSERVE(TRequetesVisuDepartement, TXiDepartement)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuProfils, TXiAutorisationProfesseur)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuPrecisionDroit, TXiPrecisionDroit, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur,
                          TXiProfesseur, TXiAutorisationProfesseur, TRequetesVisuProfesseur)

}  // namespace qv
