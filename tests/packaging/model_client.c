/* A C program built against an installed PlexoDLL through its pkg-config file:
   prints the model code of the attached (here simulated) camera. */
#include <plexo.h>
#include <stdio.h>

int main(void)
{
    int model = -1;
    if (Query_DeviceModel(&model) != 1)
        return 1;
    printf("model %d\n", model);
    return 0;
}
