// The pupils' orientation: their entries stage by stage (TServiceOrientationEleve, with the
// carry-over of one stage onto another for an array of pupils), the class statistics' models
// (TServiceModeleOrientation), the ready-made comments (TServiceCommentaireOrientation) and the
// opinions' labels (TServiceAvisOrientation), as their declarations write them.
#pragma once

#include "school/services/assessment/ServiceAvisOrientation.service.h"
#include "school/services/assessment/ServiceCommentaireOrientation.service.h"
#include "school/services/assessment/ServiceModeleOrientation.service.h"
#include "school/services/assessment/ServiceOrientationEleve.service.h"
